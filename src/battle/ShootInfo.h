#pragma once
#include <memory>
#include <string>

#include "battle/BulletInfo.h"
#include "battle/FightInfo.h"
#include "core/JsonFieldsFwd.h"
#include "engine/Vector3.h"

/// A shooter's record: a fight record plus the bullet it fires and where its muzzle sits. The
/// tables hold one as the template every merge ship, aircraft and enemy copies; only the
/// template's own members are table data, the attack stats are filled by the shooter.
class ShootInfo : public FightInfo {
public:
    ShootInfo() = default;
    /// From a fighter record: a new bullet record (recycled after 1 s, speed 4) and the
    /// fighter's target count, attack speed, damage (the same object) and ranges.
    explicit ShootInfo(const FightInfo& fightInfo);
    /// A shooter's own record from a table template: the template's bullet (the same object,
    /// so every shooter of one template sees a change to it), muzzle and sounds; the attack
    /// stats are the defaults, one target included, for the caller to fill.
    static std::shared_ptr<ShootInfo> FromTemplate(const ShootInfo& shootInfo);

    std::string typeBullet;
    /// Shared with every shooter copied from the same template.
    std::shared_ptr<BulletInfo> bulletInfo = std::make_shared<BulletInfo>();
    /// The muzzle's local position under the shooter.
    engine::Vector3 tran_Pos;
    /// Degrees about the screen normal.
    float angleShoot = 0;
    std::string soundImpact;

    DROVIK_JSON_DECLARE(ShootInfo)  // members listed in battle/BattleJson.cpp
};
