#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/FightInfo.h"
#include "battle/IGetTargetsAuto.h"
#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

class BaseBulletController;
class EntityController;

namespace Drovik {
class PlayerShipSkillData;
}

/// The main ship's active skill: reads its numbers from the equipped flagship's skill row,
/// charges while enemies are within reach, fires, and runs its active phase. Sits on the main
/// ship's fighter object or below it, where the ship's multi-target finder feeds it. What a use
/// does is the subclass's `UseSkill` (or its own trigger).
///
/// No number is cached: every read goes to the row of the ship equipped at that moment.
class SkillShotController : public Drovik::_BaseBehaviour, public IGetTargetsAuto {
public:
    /// Reach of every skill, world units.
    static constexpr float SKILL_RANGE = 6;

    /// Template of the skill's projectile (a `BaseBulletController` at its root).
    std::string bulletPrefab;
    /// The muzzle; projectiles start at its position (the skill's own object without one).
    engine::Ref<engine::Node> tran_shoot;
    /// Seconds left before the next use; 0 at creation, so the first frame with a target fires.
    float cooldown = 0;
    /// Seconds left of the active phase.
    float durationRemain = 0;
    /// The splash the projectiles leave; none until a use with a positive `skillAoe`.
    std::shared_ptr<FightInfo> splashInfo;
    /// Shown while the active phase lasts; may be absent.
    engine::Ref<engine::Node> effectSkill;
    bool isUsingSkill = false;

    // --- the row ---
    /// The skill row of the equipped flagship; none (logged once) without a table or a row.
    static const Drovik::PlayerShipSkillData* EquippedSkillData();
    const Drovik::PlayerShipSkillData* shipSkillData() const { return EquippedSkillData(); }
    int32_t numberTarget() const;
    float aoe() const;
    float duration() const;
    /// The equipped ship's level has reached the row's `levelUnlock`.
    bool isCanUseSkill() const;

    // --- damage ---
    /// The player's attack × the row's multiplier read through its text (its whole part),
    /// through the skill-damage factors. Computed on every read.
    Drovik::BigInteger dmg() const;
    /// 1 + the attack of every equipped aircraft: the base of the aircraft-borne skill damage.
    static Drovik::BigInteger AircraftAttackSum();
    /// The skill-damage factors over (1 + the aircraft's attack) × the multiplier's whole part:
    /// the damage of the main ship's own aircraft, its fan and its bombs.
    static Drovik::BigInteger AircraftSkillDamage();
    /// The row's multiplier as a big integer through its decimal text: 2.9 reads 2, 0.5 reads 0.
    static Drovik::BigInteger SkillMultiplyValue(float skillMultiply);

    // --- target feed (called by the multi-target finder every frame with a non-empty list) ---
    int32_t numTarget() override { return numberTarget(); }
    float MinTargetRange() override { return 0; }
    float MaxTargetRange() override { return SKILL_RANGE; }
    /// The trigger: counts the cool-down, fires when it is out and the ship has the level.
    void GetTarget(const std::vector<EntityController*>& list) override;

    /// What a use does; the base does nothing.
    virtual void UseSkill(const std::vector<EntityController*>& list, int32_t index);
    /// The end callback of every projectile: leaves the use's splash, if any, and shakes the
    /// camera.
    virtual void EndShoot(engine::Node* bullet);
    /// The cool-down starts again from the row's.
    virtual void ResetSkill();
    /// The active phase, once a frame.
    virtual void UpdateSkill();

protected:
    void Start() override;
    void Update() override;

    /// Trigger steps shared by the skills with their own trigger: counts the cool-down down by
    /// the frame's scaled time and answers whether a use may happen now.
    bool ChargeAndCheck();
    /// The cool-down plus the row's duration, for skills that charge only after their use ends.
    void ResetSkillAfterDuration();
    /// A new splash record for this use when the row has a radius; otherwise the last one stays.
    void PrepareSplash();
    /// A clone of `bulletPrefab` with its bullet; none (logged) when the template lacks one.
    BaseBulletController* CloneProjectile();
    BaseBulletController* CloneProjectile(const std::string& templateName);
    /// Set-up of a cloned projectile: placed at `start`, a new record with the row's radius and
    /// speed, this object's tag, a new attack of `damage`, and (with `withEnd`) this skill's end.
    void SetUpProjectile(BaseBulletController& bullet, engine::Vector3 start, const Drovik::BigInteger& damage,
                         bool withEnd = true);
    /// Clone and set up at the muzzle with `dmg`; none when the template lacks a bullet.
    BaseBulletController* FireProjectile();
    engine::Vector3 MuzzlePosition();
    /// Shakes the battle camera once (nothing without the battle group).
    void ShakeCamera();
    /// The list as handles that outlive the frame.
    static std::vector<engine::Ref<EntityController>> Keep(const std::vector<EntityController*>& list);
    /// Alive and in play (a recycled enemy waits inactive in its pool).
    static bool InPlay(const engine::Ref<EntityController>& entity);
};
