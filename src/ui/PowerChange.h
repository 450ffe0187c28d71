#pragma once
#include <string>

#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Sequence.h"
#include "engine/Vector3.h"

namespace engine {
class Node;
class CanvasGroup;
class Text;
}  // namespace engine

namespace Drovik {

class UiKit;

/// The fleet-power pop: the new power and its change rise into place, hold and fade, in real
/// time. A new change restarts it.
class PowerChange : public _BaseBehaviour {
public:
    /// Its widget tree under `parent`, centred at `position` (reference pixels from the parent's centre).
    static engine::Ref<PowerChange> Build(UiKit& kit, engine::Node& parent, engine::Vector2 position);

    /// How far below its place it starts its rise, in reference pixels.
    static constexpr float RISE = 40;
    static constexpr float GROW_SECONDS = 0.2f;
    static constexpr float SETTLE_SECONDS = 0.2f;
    static constexpr float HOLD_SECONDS = 0.2f;
    static constexpr float FADE_SECONDS = 1.0f;

    engine::Ref<engine::Text> powerTxt;
    engine::Ref<engine::Text> powerChangeTxt;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    /// The power, then the change in green (with "+") or red. The colour tag stays open, as
    /// the text has always been written.
    static std::string PowerText(const BigInteger& pow, const BigInteger& change);
    void Show(const BigInteger& pow, const BigInteger& change);

protected:
    void Start() override;

private:
    engine::Sequence m_Tween;
    // Its rest place, where the HUD laid it out, in world space.
    engine::Vector3 m_pos;
};

}  // namespace Drovik
