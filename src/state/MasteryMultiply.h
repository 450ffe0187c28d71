#pragma once
#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "state/IMultiplicative.h"

namespace Drovik {

/// The mastery tree as factors on attack, attack speed, hit points, income and HP
/// regeneration: 100 plus the bonus of each raised node of the kind at its level, a capped
/// node reading its last row past its cap and an uncapped one growing by 2 a level. Sits on or
/// below the player stat aggregator's object.
class MasteryMultiply : public _BaseBehaviour, public IMultiplicative {
public:
    BigInteger GetAtkMultiplyValue() const override;
    BigInteger GetHpMultiplyValue() const override;
    float GetIncomeMultiplyValue() const override;
    float GetAttackSpeedMultiplyValue() const override;
    BigInteger GetHpRecoveryMultiplyValue() const override;
};

}  // namespace Drovik
