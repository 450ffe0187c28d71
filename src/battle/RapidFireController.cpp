/*
 * Starts a routine per use that turns the turret once and then fires on a timer.
 */
#include "battle/RapidFireController.h"

#include "battle/BaseBulletController.h"
#include "battle/EntityController.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/WaitRealtime.h"

void RapidFireController::UseSkill(const std::vector<EntityController*>& list, int32_t /*index*/) {
    if (list.empty()) return;
    // The direction is fixed here, so the volley doesn't follow a target that moves later.
    engine::StartRoutine(this, Volley(list.front()->transform().position() - MuzzlePosition()));
}

engine::Routine RapidFireController::Volley(engine::Vector3 direction) {
    if (engine::Node* turret = tranShoot.get()) turret->transform().SetUp(direction);
    if (transformList.empty()) {
        engine::Log::Error(name() + ": a rapid fire without muzzles fires nothing");
        co_return;
    }
    for (int32_t k = 0; k < SHOTS; ++k) {
        co_await engine::WaitRealtime(SHOT_GAP);
        // With 3 muzzles the shots use 0, 1, 2, 0 and so on; a missing muzzle loses its shot, not
        // its time slot.
        engine::Node* muzzle = transformList[static_cast<size_t>(k) % transformList.size()].get();
        if (!muzzle) continue;
        BaseBulletController* bullet = CloneProjectile();
        if (!bullet) continue;
        SetUpProjectile(*bullet, muzzle->transform().position(), dmg());
        bullet->Shoot(muzzle->transform().up());
    }
}
