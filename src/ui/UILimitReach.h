#pragma once
#include <string>

#include "core/_BaseBehaviour.h"

namespace engine {
class CanvasGroup;
}

namespace Drovik {

/// The small label that pops in when a limit is reached (not enough to pay, every slot taken),
/// stays a moment and fades away.
class UILimitReach : public _BaseBehaviour {
public:
    /// Seconds of each step of the pop.
    static constexpr float POP_TIME = 0.2f;
    static constexpr float HOLD_TIME = 1.5f;
    static constexpr float FADE_TIME = 1.0f;

    /// The canvas group on the label's object (added when missing).
    engine::CanvasGroup* canvasGroup();
    /// Pops the label in from scale 0 at full alpha, holds it, then fades it out, on game time;
    /// a second call while it runs starts it over.
    void Show();
    /// "UILimitReach" and the object's instance id (its transform's): the id of the sequence.
    std::string TweenID() const;

protected:
    void OnDestroy() override;
};

}  // namespace Drovik
