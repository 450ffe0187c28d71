#pragma once
#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "state/IMultiplicative.h"

namespace Drovik {

/// The equipped ammunition as factors: its grade and level row's equip effects on attack and
/// hit points, its attack-speed and silver sub-stats on attack speed and income, and its
/// boss-damage sub-stats as its share of the boss-damage bonus. No ammunition equipped: all
/// neutral. Sits on or below the player stat aggregator's object.
///
/// The factors are reached through `IMultiplicative`; only the boss bonus is also its own.
class AmmunitionMultiplicative : public _BaseBehaviour, public IMultiplicative {
public:
    /// The boss-damage sub-stats' sum, cut to a whole number.
    BigInteger GetBonusDamgeAgainistBoss() const override;

private:
    BigInteger GetAtkMultiplyValue() const override;
    BigInteger GetHpMultiplyValue() const override;
    float GetIncomeMultiplyValue() const override;
    float GetAttackSpeedMultiplyValue() const override;
};

}  // namespace Drovik
