#pragma once
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace Drovik {

class UiKit;

/// The small tapping hand the quest line shows over the control that advances the current
/// quest. It never dims the screen or stops the clock; any touch hides it. Shown and hidden
/// through `UIGroup::SuggestHand` and `UIGroup::HideHandSuggest`.
class HandSuggestion : public _BaseBehaviour {
public:
    /// Where the hand starts each tap, below its resting place.
    static constexpr float START_Y = -70;

    /// The hand picture that moves and fades.
    engine::Ref<engine::Image> handImage;
    /// How many times the tap repeats; -1 taps until a touch hides it.
    int loop = -1;
    /// The running tap, kept so that a new start stops it.
    engine::Sequence sq;

    /// (Re)starts the tap on real time: up from below, a press, a fade.
    void PlayAnim();

    /// The hint hand under `parent`, hidden, with a canvas of its own.
    static HandSuggestion* Build(UiKit& kit, engine::Node& parent);

protected:
    void OnDestroy() override { sq.Kill(); }
};

}  // namespace Drovik
