/*
 * Fires one projectile at each target from the front of the list, up to numberTarget(): with a
 * limit of 3 and two entries, two are fired.
 */
#include "battle/BasicSkillController.h"

#include "battle/BaseBulletController.h"
#include "battle/EntityController.h"

void BasicSkillController::UseSkill(const std::vector<EntityController*>& list, int32_t /*index*/) {
    const int32_t count = numberTarget();
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(list.size()); ++i)
        if (BaseBulletController* bullet = FireProjectile()) bullet->Shoot(&list[static_cast<size_t>(i)]->transform());
}
