/*
 * Spawns a ring of projectiles at the muzzle in one call and sends each at a target.
 */
#include "battle/S14SkillController.h"

#include "battle/BaseBulletController.h"
#include "battle/EntityController.h"
#include "engine/Quaternion.h"

void S14SkillController::UseSkill(const std::vector<EntityController*>& list, int32_t /*index*/) {
    if (list.empty()) return;
    for (int32_t i = 0; i < PROJECTILES; ++i) {
        // With 3 targets, projectiles 0 to 2 take one each and 3 to 14 take the first.
        EntityController* target = i < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(i)] : list.front();
        BaseBulletController* bullet = CloneProjectile();
        if (!bullet) continue;
        SetUpProjectile(*bullet, MuzzlePosition(), AircraftSkillDamage());
        // Projectile 5 is turned 120 degrees; the last stands at 336, clear of the first.
        bullet->transform().SetUp(engine::Quaternion::AngleAxis(STEP_DEGREES * static_cast<float>(i),
                                                                engine::Vector3::forward()) *
                                  engine::Vector3::up());
        bullet->Shoot(&target->transform());
    }
}
