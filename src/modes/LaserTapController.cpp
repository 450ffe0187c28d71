/*
 * Strikes a kept target and draws the beam to it. Shoot stores the target, BulletUpdate passes
 * Strike to DealDamage as its callback, and Strike clears the target so later updates do nothing
 * until a new one is set. Update thins the lines.
 */
#include "modes/LaserTapController.h"

#include "engine/Node.h"
#include "engine/Transform.h"

void LaserTapController::Shoot(engine::Transform* aim) {
    BaseBulletController::Shoot(aim);
    if (aim) SetTarget(aim->node());
}

void LaserTapController::OnPoolReset() {
    BaseBulletController::OnPoolReset();
    isEndShoot = false;
    width = 1;
}

void LaserTapController::BulletUpdate() {
    if (engine::Node* aim = target.get()) DealDamage(aim, [this] { Strike(); }, 1);
}

void LaserTapController::Strike() {
    isEndShoot = true;
    engine::Node* aim = target.get();
    if (!aim) return;
    const engine::Vector3 from = transform().position();
    const engine::Vector3 to = aim->transform().position();
    if (engine::ParticleSystem* effect = impactEffect.get()) {
        // Detached so the effect stays at the hit point when the beam turns below.
        effect->node()->transform().SetParent(static_cast<engine::Node*>(nullptr));
        effect->node()->transform().SetPosition(to);
        effect->Play();
    }
    const float distance = (to - from).magnitude();
    for (const auto& ref : lines)
        if (engine::LineRenderer* line = ref.get()) line->SetPosition(1, {distance, 0, 0});
    // A zero vector has no direction to turn to.
    if (distance > 0) transform().SetUp(to - from);
    target = nullptr;
}

void LaserTapController::Update() {
    if (width <= 0) return;
    width -= THINNING;
    // The factors multiply up: 0.99 after one frame, then 0.99 × 0.98 = 0.9702.
    for (const auto& ref : lines)
        if (engine::LineRenderer* line = ref.get()) line->startWidth *= width;
}
