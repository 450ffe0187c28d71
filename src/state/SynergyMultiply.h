#pragma once
#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "state/IMultiplicative.h"

namespace Drovik {

/// The trait synergies as factors: Fighter on attack, Helicopter on hit points, Transport on
/// HP regeneration, each 100 plus the bonus of the highest threshold its card count reaches.
/// Sits on or below the player stat aggregator's object.
class SynergyMultiply : public _BaseBehaviour, public IMultiplicative {
public:
    BigInteger GetAtkMultiplyValue() const override;
    BigInteger GetHpMultiplyValue() const override;
    BigInteger GetHpRecoveryMultiplyValue() const override;
};

}  // namespace Drovik
