/*
 * Fires one motionless wave, then hands a timed haste to the merge ships.
 */
#include "battle/ShockWaveController.h"

#include "battle/BaseBulletController.h"
#include "battle/BulletInfo.h"
#include "battle/EntityController.h"
#include "battle/TempBuffAttackSpeed.h"
#include "modes/GamePlayGroup.h"

void ShockWaveController::UseSkill(const std::vector<EntityController*>& /*list*/, int32_t /*index*/) {
    // Not shot: the wave acts where it is made, and only its radius matters.
    if (BaseBulletController* wave = FireProjectile())
        if (auto record = wave->GetBulletInfo<BulletInfo>()) record->speed = 0;
    // Without a battle group the wave has still been fired; only the haste is left out.
    Drovik::GamePlayGroup* group = GamePlay();
    if (!group) return;
    for (const auto& ref : group->mergeShips) {
        EntityController* ship = ref.get();
        if (!ship) continue;
        // Each use adds a new component to each ship, rather than extending one already there.
        auto* haste = ship->node()->AddComponent<TempBuffAttackSpeed>();
        haste->time = HASTE_SECONDS;
        haste->decreaseMultiply = HASTE_FACTOR;
        haste->effect = effect;
    }
}
