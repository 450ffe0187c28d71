#pragma once
#include "core/BigInteger.h"

namespace Drovik {

/// A source of percent factors on the player's stats (100 leaves a stat unchanged). The stat
/// aggregator asks every one on and below its object, in scene order, at every rebuild; an
/// operation a contributor does not serve answers the neutral value given here.
class IMultiplicative {
public:
    virtual ~IMultiplicative() = default;

    virtual BigInteger GetAtkMultiplyValue() const { return 100; }
    virtual BigInteger GetHpMultiplyValue() const { return 100; }
    virtual float GetIncomeMultiplyValue() const { return 100; }
    virtual float GetAttackSpeedMultiplyValue() const { return 100; }
    virtual BigInteger GetHpRecoveryMultiplyValue() const { return 100; }
    virtual float GetCritDmgMultiplyValue() const { return 100; }
    virtual BigInteger GetSkillDamageMultiplyValue() const { return 100; }
    /// This contributor's share of the boss-damage factor; summed over the contributors, not
    /// multiplied. Only what it answers above `NeutralBonusDamgeAgainistBoss` counts.
    virtual BigInteger GetBonusDamgeAgainistBoss() const { return 0; }
    /// What `GetBonusDamgeAgainistBoss` answers with nothing to add: 100 for the kinds whose
    /// answer is a factor of its own (accessories, ship levels, research, the timed buffs),
    /// 0 for the rest.
    virtual BigInteger NeutralBonusDamgeAgainistBoss() const { return 0; }
};

}  // namespace Drovik
