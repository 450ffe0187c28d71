#pragma once
#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "state/IMultiplicative.h"

namespace Drovik {

/// The owned aircraft as a factor on attack: 100 plus their owned effects (drones with the
/// accessories' drone bonus). Sits on or below the player stat aggregator's object.
class AircraftMultiply : public _BaseBehaviour, public IMultiplicative {
public:
    BigInteger GetAtkMultiplyValue() const override;
};

}  // namespace Drovik
