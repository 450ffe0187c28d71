#pragma once
#include "core/BigInteger.h"

namespace Drovik {

/// A source of percent factors on the player's stats (100 leaves a stat unchanged). The stat
/// aggregator asks every one on and below its object, in scene order, at every rebuild; an
/// operation a contributor does not serve answers the neutral value given here.
class IMultiplicative {
public:
    virtual ~IMultiplicative() = default;

    virtual BigInteger GetAtkMultiplyValue() { return 100; }
    virtual BigInteger GetHpMultiplyValue() { return 100; }
    virtual float GetIncomeMultiplyValue() { return 100; }
    virtual float GetAttackSpeedMultiplyValue() { return 100; }
    virtual BigInteger GetHpRecoveryMultiplyValue() { return 100; }
    virtual float GetCritDmgMultiplyValue() { return 100; }
    virtual BigInteger GetSkillDamageMultiplyValue() { return 100; }
    /// This contributor's share of the boss-damage factor; summed over the contributors, not
    /// multiplied. Only what it answers above `NeutralBonusDamgeAgainistBoss` counts.
    virtual BigInteger GetBonusDamgeAgainistBoss() { return 0; }
    /// What `GetBonusDamgeAgainistBoss` answers with nothing to add: 100 for the kinds whose
    /// answer is a factor of its own (accessories, ship levels, research, the timed buffs),
    /// 0 for the rest.
    virtual BigInteger NeutralBonusDamgeAgainistBoss() { return 0; }
};

}  // namespace Drovik
