#pragma once
#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "state/IMultiplicative.h"

namespace Drovik {

/// Weapons and armours as factors: attack is 100 plus every owned weapon's owned effect plus
/// the equipped weapon's equipped effect; hit points the same with the armours. Sits on or
/// below the player stat aggregator's object.
class GearMultiply : public _BaseBehaviour, public IMultiplicative {
public:
    BigInteger GetAtkMultiplyValue() const override;
    BigInteger GetHpMultiplyValue() const override;
};

}  // namespace Drovik
