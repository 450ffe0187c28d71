/*
 * Strikes first and moves second: the probe's hit goes to the damage call with the impact as its
 * callback.
 */
#include "battle/BulletController.h"

#include "engine/Transform.h"

bool BulletController::IsAutoDestroy() const { return isAutoDestroy || !IsOnScreen(0, 1, 0, 1); }

void BulletController::OnPoolReset() {
    BaseBulletController::OnPoolReset();
    isEndShoot = false;
}

void BulletController::BulletUpdate() {
    const engine::RaycastHit2D hit = Probe();
    DealDamage(hit, [this] { Impact(); }, DamageMultiply(hit));
    // The impact may just have recycled the bullet, and flying on would move an object already out
    // of play.
    if (!isActiveAndEnabled()) return;
    Fly();
}

void BulletController::Fly() {
    MoveController* mover = Mover();
    if (!mover) return;
    mover->Move(direction);
    const engine::Vector3 heading = mover->Direction();
    if (heading.sqrMagnitude() > 0) transform().SetUp(heading);
}

void BulletController::Impact() {
    isEndShoot = true;
    RecycleOnImpact(impactEffect.get());
}

