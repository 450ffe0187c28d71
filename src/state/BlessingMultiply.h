#pragma once
#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "state/IMultiplicative.h"

namespace Drovik {

/// The active blessings as factors: Premium Ammo on attack, Military Funding on income, Fast
/// Reload on attack speed, each 100 plus its row's boost at the blessing's level while it
/// runs. Sits on or below the player stat aggregator's object.
class BlessingMultiply : public _BaseBehaviour, public IMultiplicative {
public:
    BigInteger GetAtkMultiplyValue() const override;
    float GetIncomeMultiplyValue() const override;
    float GetAttackSpeedMultiplyValue() const override;
};

}  // namespace Drovik
