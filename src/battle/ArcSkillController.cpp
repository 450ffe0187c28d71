/*
 * Fires a ring of projectiles outward from the ship each time the cool-down runs out. Update
 * counts `cooldown` down, FireRing clones and launches the projectiles, and ResetSkill then
 * readies the next round.
 */
#include "battle/ArcSkillController.h"

#include "battle/BaseBulletController.h"
#include "core/MathHelper.h"
#include "engine/Time.h"
#include "state/PlayerShipSkillData.h"

void ArcSkillController::Update() {
    // Unscaled time keeps the count running at the same pace while the game is slowed or paused
    // through its time scale.
    cooldown -= engine::Time::unscaledDeltaTime();
    if (cooldown > 0) return;
    FireRing();
    ResetSkill();
}

void ArcSkillController::FireRing() {
    const auto* row = shipSkillData();
    // Worked out once, so the whole ring carries the same damage. Without a row the multiplier is
    // built from 0.
    const Drovik::BigInteger damage = AircraftAttackSum() * SkillMultiplyValue(row ? row->skillMultiply : 0);
    const engine::Vector3 center = transform().position();
    // Summed in single precision: ten steps make 1.0000001, so the ring has ten projectiles.
    for (float t = 0; t <= 1; t += RING_STEP) {
        // The offset serves twice, as the starting place around the ship and as the flight
        // direction. At t = 0.25 the angle is 90 degrees.
        const engine::Vector3 offset = Drovik::MathHelper::GetPosInCircle(1, Drovik::MathHelper::Lerp(0, 360, t));
        BaseBulletController* bullet = CloneProjectile();
        if (!bullet) continue;
        SetUpProjectile(*bullet, center + offset, damage, false);
        bullet->Shoot(offset.normalized());
    }
}
