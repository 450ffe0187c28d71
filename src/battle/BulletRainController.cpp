/*
 * Starts two independent routines once the charge check passes: one sends up streaks, one a frame,
 * and the other waits and then drops the real projectiles on the kept targets. The targets are
 * held as references because they can leave play during the waits, so each is checked just before
 * its shot.
 */
#include "battle/BulletRainController.h"

#include "battle/BaseBulletController.h"
#include "battle/EntityController.h"
#include "core/Extension.h"
#include "core/RandomPro.h"
#include "core/TemplateHelper.h"
#include "engine/Bounds.h"
#include "engine/Camera.h"
#include "engine/NextFrame.h"
#include "engine/RoutineScheduler.h"
#include "engine/WaitRealtime.h"

void BulletRainController::GetTarget(const std::vector<EntityController*>& list) {
    if (!ChargeAndCheck()) return;
    PrepareSplash();
    engine::StartRoutine(this, Launch(numberTarget()));
    engine::StartRoutine(this, Fall(Keep(list)));
    ResetSkill();
}

engine::Routine BulletRainController::Launch(int32_t count) {
    Drovik::RandomPro random;
    for (int32_t i = 0; i < count; ++i) {
        co_await engine::NextFrame();
        if (blankBullet.empty()) continue;
        if (engine::Node* streak = Drovik::TemplateHelper::Clone(blankBullet, node()))
            streak->transform().SetPosition(MuzzlePosition() +
                                             engine::Vector3{random.Range(-STREAK_SPREAD, STREAK_SPREAD), 0, 0});
    }
}

engine::Routine BulletRainController::Fall(std::vector<engine::Ref<EntityController>> targets) {
    co_await engine::WaitRealtime(FALL_DELAY);
    const float top = Drovik::Extension::OrthographicBounds(engine::Camera::main()).max().y;
    const int32_t count = numberTarget();
    // The smaller limit wins: 5 shots with 3 entries make 3, and 2 shots with 3 entries leave the
    // last one out.
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(targets.size()); ++i) {
        co_await engine::WaitRealtime(FALL_GAP);
        const engine::Ref<EntityController>& target = targets[static_cast<size_t>(i)];
        // An entry out of play still uses up its gap and its place in the count; no other target
        // takes over its shot.
        if (!InPlay(target)) continue;
        BaseBulletController* bullet = CloneProjectile();
        if (!bullet) continue;
        engine::Transform& aim = target.get()->transform();
        SetUpProjectile(*bullet, {aim.position().x, top + 1, 0}, dmg());
        bullet->Shoot(&aim);
    }
}
