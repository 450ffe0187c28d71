/*
 * Starts tweens on the component's own node and gives each the shared ease, target and callback
 * through one setup step. The cancelling methods share a single handle, so starting a scale also
 * stops a move, rotation, colour or value tween that another of them began. Their order is fixed:
 * kill the recorded tween, start the new one, then record its handle.
 */
#include "core/BehaviourController.h"

#include <memory>
#include <utility>

#include "engine/Tween.h"
#include "engine/TweenManager.h"

namespace Drovik::Base::Controller {

// Tying the tween to the node is what lets it end with the object. An empty callback is not
// registered, so callers may pass {}.
int32_t BehaviourController::Setup(engine::Tween& tween, Callback onComplete) {
    tween.SetEase(_EaseType).SetTarget(engine::Ref<engine::Node>(node()));
    if (onComplete) tween.OnComplete(std::move(onComplete));
    return tween.handle();
}

// Leaves `id` as it was, since each caller overwrites it with the new handle straight after; 0
// means nothing has been started yet.
void BehaviourController::CancelLast() {
    if (id != 0) world().tweens().Kill(id);
}

void BehaviourController::MoveUpdate(engine::Vector3 target, Callback onComplete) {
    CancelLast();
    engine::Tween tween = world().tweens().Move(node(), target, timePerforme);
    id = Setup(tween, std::move(onComplete));
}

void BehaviourController::MoveUpdateLocal(engine::Vector3 target, Callback onComplete) {
    CancelLast();
    engine::Tween tween = world().tweens().LocalMove(node(), target, timePerforme);
    id = Setup(tween, std::move(onComplete));
}

void BehaviourController::RotationUpdate(engine::Vector3 angles) {
    CancelLast();
    engine::Tween tween = world().tweens().Rotate(node(), angles, timePerforme);
    id = Setup(tween, {});
}

void BehaviourController::ScaleUpdate(engine::Vector3 scale, Callback onComplete) {
    CancelLast();
    engine::Tween tween = world().tweens().Scale(node(), scale, timePerforme);
    id = Setup(tween, std::move(onComplete));
}

template <class T>
void BehaviourController::UpdateAny(T first, T last, std::function<void(T)> onStep, Callback onComplete) {
    CancelLast();
    // The tween owns the value it moves; the step action only sees it.
    auto value = std::make_shared<T>(first);
    // Both lambdas outlive this call, so they share a heap value that begins at `first`; a local
    // captured by reference would dangle.
    engine::Tween tween = world().tweens().To<T>(
        [value] { return *value; },
        [value, step = std::move(onStep)](T v) {
            *value = v;
            if (step) step(v);
        },
        last, timePerforme);
    id = Setup(tween, std::move(onComplete));
}

void BehaviourController::UpdateValue(float first, float last, std::function<void(float)> onStep,
                                      Callback onComplete) {
    UpdateAny<float>(first, last, std::move(onStep), std::move(onComplete));
}

void BehaviourController::UpdateValue(engine::Vector2 first, engine::Vector2 last,
                                      std::function<void(engine::Vector2)> onStep, Callback onComplete) {
    UpdateAny<engine::Vector2>(first, last, std::move(onStep), std::move(onComplete));
}

void BehaviourController::UpdateColor(engine::Color first, engine::Color last,
                                      std::function<void(engine::Color)> onStep, Callback onComplete) {
    UpdateAny<engine::Color>(first, last, std::move(onStep), std::move(onComplete));
}

// The handle is dropped, so a MoveUpdate called meanwhile does not stop this tween, and both then
// drive the same position.
void BehaviourController::MoveToPos(engine::Vector3 target, Callback onComplete) {
    engine::Tween tween = world().tweens().Move(node(), target, timePerforme);
    Setup(tween, std::move(onComplete));
}

void BehaviourController::MoveToPosLocal(engine::Vector3 target, Callback onComplete) {
    engine::Tween tween = world().tweens().LocalMove(node(), target, timePerforme);
    Setup(tween, std::move(onComplete));
}

void BehaviourController::ScaleTo(engine::Vector3 scale, Callback onComplete) {
    engine::Tween tween = world().tweens().Scale(node(), scale, timePerforme);
    Setup(tween, std::move(onComplete));
}

}  // namespace Drovik::Base::Controller
