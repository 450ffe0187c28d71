#pragma once
#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "state/IFleetMultiplicative.h"

namespace Drovik {

/// The equipped ammunition's factor on aircraft attack: 100 plus its aircraft-damage
/// sub-stats, truncated. Sits on or below the fleet aggregator's object.
class AmmunitionFleetMultiply : public _BaseBehaviour, public IFleetMultiplicative {
public:
    BigInteger GetAircraftAtkMultiplyValue() const override;
};

}  // namespace Drovik
