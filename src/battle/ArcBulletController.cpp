/*
 * Couples the bullet's aim to an arc mover. SetBulletInfo must come before Shoot, because the
 * starting vertical factor is a multiple of the height it sets.
 */
#include "battle/ArcBulletController.h"

#include <cmath>

#include "battle/ArcBulletInfo.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void ArcBulletController::SetBulletInfo(std::shared_ptr<BaseBulletInfo> value) {
    auto arc = std::dynamic_pointer_cast<ArcBulletInfo>(value);
    if (value && !arc) engine::Log::Error(name() + ": an arc bullet's record is not an arc record");
    GetMoveController<ArcMoveController>()->SetHeight(arc ? arc->height : 0);
    BulletController::SetBulletInfo(std::move(value));
}

void ArcBulletController::Shoot(engine::Transform* aim) {
    BulletController::Shoot(aim);
    ArcMoveController* mover = GetMoveController<ArcMoveController>();
    const float stepLength = mover->Speed() * engine::Time::fixedDeltaTime();
    // A speed of 10 and a 0.02 s step give a length of 0.2 and a factor of 2.5 × height, which
    // crosses zero in the third step. A zero speed would divide by zero.
    mover->SetSpeedY(stepLength > 0 ? 1 / stepLength * 0.5f : 0);
}

bool ArcBulletController::IsEndShoot() {
    ArcMoveController* mover = GetMoveController<ArcMoveController>();
    // The sign test stops the bullet from ending while it still rises past the aimed level. At
    // speed 10 the tolerance is 2 units.
    return std::fabs(transform().position().y - targetPos.y) <= mover->Speed() * 0.2f && mover->SpeedY() < 0;
}

bool ArcBulletController::CheckTarget(engine::Node* touched) {
    if (!touched) return false;
    const float speed = GetMoveController<ArcMoveController>()->Speed();
    return std::fabs(touched->transform().position().y - targetPos.y) <= speed * 0.1f;
}
