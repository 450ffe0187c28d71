#pragma once
#include <cstdint>
#include <functional>

#include "core/_BaseBehaviour.h"
#include "engine/Color.h"
#include "engine/Ease.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {
class Tween;
}

namespace Drovik::Base::Controller {

/// Short tweens of the own object, each `timePerforme` seconds with `_EaseType`. The cancelling
/// operations replace the tween the previous one of them started (so a new move overrides the
/// last); the fire-and-forget ones overlap. Every tween belongs to the object: destroying or
/// recycling it stops them.
class BehaviourController : public _BaseBehaviour {
public:
    using Callback = std::function<void()>;

    float timePerforme = 0.05f;
    /// The handle of the tween the last cancelling operation started (0 before the first).
    int32_t id = 0;
    engine::Ease _EaseType = engine::Ease::Linear;

    // --- cancelling: each first kills the tween recorded in `id`, then records its own ---
    void MoveUpdate(engine::Vector3 target, Callback onComplete = {});
    void MoveUpdateLocal(engine::Vector3 target, Callback onComplete = {});
    /// To the Euler angles (degrees).
    void RotationUpdate(engine::Vector3 angles);
    void ScaleUpdate(engine::Vector3 scale, Callback onComplete = {});
    /// `onStep` receives every value from `first` to `last`.
    void UpdateValue(float first, float last, std::function<void(float)> onStep, Callback onComplete = {});
    void UpdateValue(engine::Vector2 first, engine::Vector2 last, std::function<void(engine::Vector2)> onStep,
                     Callback onComplete = {});
    void UpdateColor(engine::Color first, engine::Color last, std::function<void(engine::Color)> onStep,
                     Callback onComplete = {});

    // --- fire-and-forget: not recorded, so they overlap and cannot be cancelled here ---
    void MoveToPos(engine::Vector3 target, Callback onComplete = {});
    void MoveToPosLocal(engine::Vector3 target, Callback onComplete = {});
    void ScaleTo(engine::Vector3 scale, Callback onComplete = {});

private:
    /// Duration, ease, target and callback; answers the handle.
    int32_t Setup(engine::Tween& tween, Callback onComplete);
    void CancelLast();
    template <class T>
    void UpdateAny(T first, T last, std::function<void(T)> onStep, Callback onComplete);
};

}  // namespace Drovik::Base::Controller
