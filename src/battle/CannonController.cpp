/*
 * Fires a volley along one shared direction, or nothing, as a random draw decides.
 */
#include "battle/CannonController.h"

#include "battle/BaseBulletController.h"
#include "battle/EntityController.h"
#include "engine/Random.h"

void CannonController::UseSkill(const std::vector<EntityController*>& list, int32_t /*index*/) {
    // The draw runs from 0 to 99, so 0 to 49 ends the use.
    if (engine::Random::Current().Range(0, 100) < 50 || list.empty()) return;
    const engine::Vector3 direction = list.front()->transform().position() - transform().position();
    for (int32_t i = 0; i < SHELLS; ++i)
        if (BaseBulletController* bullet = FireProjectile()) bullet->Shoot(direction);
}
