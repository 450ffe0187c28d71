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

class BaseBulletController;

/// An aircraft's accessory skill: counts its cool-down on the frames its target feed delivers,
/// then fires `numberTarget` projectiles at the targets it was given. Sits two levels below
/// the aircraft's root (under its fighter object), where the multi-target finder feeds it.
///
/// The plain skill never fires: only the accessory skills below switch `isCanUseSkill` on.
class AircraftSkillController : public Drovik::_BaseBehaviour, public IGetTargetsAuto {
public:
    /// Template of the projectile (a `BaseBulletController` at its root).
    std::string bulletPrefab;
    /// The muzzle; projectiles start at its position (the skill's own object without one).
    engine::Ref<engine::Node> tran_shoot;
    /// Targets asked for, and shots per use.
    int32_t numberTarget = 1;
    /// Seconds left before the next use; 0 at creation, so the first frame with a target fires.
    float cooldown = 0;
    float timeCooldown = 0;
    float duration = 0;
    /// Splash radius in hundredths of a unit; also the projectiles' own `aoe`.
    float aoe = 0;
    float bulletSpd = 0;
    /// The splash the projectiles leave; none until a use with a positive `aoe`.
    std::shared_ptr<FightInfo> splashInfo;

    int32_t numTarget() override { return numberTarget; }
    float MinTargetRange() override { return 0; }
    float MaxTargetRange() override { return 100; }
    /// The trigger: idle while the skill may not be used, else counts down and fires.
    void GetTarget(const std::vector<EntityController*>& list) override;

    virtual Drovik::BigInteger dmg() const { return m_dmg; }
    virtual void SetDmg(Drovik::BigInteger value) { m_dmg = std::move(value); }
    virtual bool isCanUseSkill() const { return m_isCanUseSkill; }
    virtual void SetIsCanUseSkill(bool value) { m_isCanUseSkill = value; }
    /// One projectile at each of the first `numberTarget` entries of the list.
    virtual void UseSkill(const std::vector<EntityController*>& list);
    /// The cool-down starts again: `timeCooldown` + `duration`.
    virtual void ResetCooldown();
    /// The end callback of every projectile: leaves the use's splash, if any, and shakes the
    /// camera.
    void EndShoot(engine::Node* bullet);

protected:
    /// The aircraft's attack: the damage of the gun of the aircraft two levels above; 0
    /// (logged once) when that is missing.
    Drovik::BigInteger AircraftAttack() const;

private:
    BaseBulletController* FireAt(EntityController& target);

    Drovik::BigInteger m_dmg = 0;
    bool m_isCanUseSkill = false;
};
