/*
 * Takes a bomb through a wait, a fall by the inherited flight step and a single landing at the
 * aimed height. Both ways of shooting place a marker, which landing or disabling removes.
 */
#include "battle/BulletFallController.h"

#include "core/TemplateHelper.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void BulletFallController::Awake() {
    BulletController::Awake();
    // The delay counts down in the field itself, so the starting value is kept here for the pool
    // reset to restore.
    m_templateDelay = delayFall;
}

void BulletFallController::OnPoolReset() {
    BulletController::OnPoolReset();
    delayFall = m_templateDelay;
}

void BulletFallController::OnDisable() { RemoveAim(); }

void BulletFallController::Shoot(engine::Transform* target) {
    BulletController::Shoot(target);
    if (target) PlaceAim(target->position());
}

void BulletFallController::ShootTarget(engine::Vector3 position) {
    BulletController::ShootTarget(position);
    PlaceAim(position);
}

bool BulletFallController::IsAutoDestroy() const { return isAutoDestroy || !IsOnScreen(0, 1, 0, 2); }

void BulletFallController::BulletUpdate() {
    if (delayFall > 0) {
        delayFall -= engine::Time::fixedDeltaTime();
        return;
    }
    // The flag makes the landing happen once, although the bomb flies on below the aimed height
    // until it is recycled.
    if (transform().position().y <= targetPos.y && !isEndShoot) {
        PlayImpactEffect(impactEffect.get());
        isEndShoot = true;
        RemoveAim();
    }
    Fly();
}

void BulletFallController::PlaceAim(engine::Vector3 position) {
    // Done before the template check, so a second shot never leaves the earlier marker behind.
    RemoveAim();
    if (aimTrans.empty()) return;
    if (engine::Node* marker = Drovik::TemplateHelper::Clone(aimTrans)) {
        marker->transform().SetPosition(position);
        aim = marker;
    }
}

void BulletFallController::RemoveAim() {
    if (engine::Node* marker = aim.get()) Drovik::TemplateHelper::Destroy(marker);
    aim.reset();
}
