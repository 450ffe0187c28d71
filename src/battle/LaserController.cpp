/*
 * Damages everything along a ray at intervals until its time runs out. Both counters advance by
 * the fixed time step, so the two update methods expect one call per physics step.
 */
#include "battle/LaserController.h"

#include "battle/LaserInfo.h"
#include "engine/Physics2D.h"
#include "engine/Time.h"
#include "engine/Transform.h"

std::shared_ptr<LaserInfo> LaserController::Info() const { return std::dynamic_pointer_cast<LaserInfo>(bulletInfo); }

void LaserController::SetBulletInfo(std::shared_ptr<BaseBulletInfo> value) {
    // A wrong record is logged but still installed; `Info()` then yields null and both delays
    // count as 0.
    if (value && !std::dynamic_pointer_cast<LaserInfo>(value))
        engine::Log::Error(name() + ": a laser's record is not a laser record");
    BaseBulletController::SetBulletInfo(std::move(value));
}

void LaserController::OnPoolReset() {
    BaseBulletController::OnPoolReset();
    countDownHit = 0;
    countDownShoot = 0;
}

void LaserController::Shoot(engine::Transform* aim) {
    BaseBulletController::Shoot(aim);
    if (!aim) return;
    const engine::Vector3 toAim = targetPos - transform().position();
    if (toAim.sqrMagnitude() > 0) transform().SetUp(toAim);
}

bool LaserController::IsEndShoot() {
    const auto info = Info();
    // Tested before adding, so even a duration of 0 lets the first call pass and ends on the
    // second.
    if (countDownShoot > (info ? info->timeDestroy : 0)) return true;
    countDownShoot += engine::Time::fixedDeltaTime();
    return false;
}

void LaserController::BulletUpdate() {
    if (direction.sqrMagnitude() == 0) return;
    const auto info = Info();
    // With a delay of 0.05 and a step of 0.02, three calls wait and the fourth strikes. The first
    // strike waits too.
    if (countDownHit < (info ? info->timeDelayHit : 0)) {
        countDownHit += engine::Time::fixedDeltaTime();
        return;
    }
    countDownHit = 0;
    for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll(
             transform().position(), direction, engine::Physics2D::INFINITE_DISTANCE, engine::Physics2D::ALL_LAYERS))
        DealDamage(hit, {}, 1);
}
