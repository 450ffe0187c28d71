#pragma once
#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "state/IFleetMultiplicative.h"

namespace Drovik {

/// The mastery tree's factors on the fleet: aircraft and merge-ship attack speed, merge-ship
/// attack; neutral for the rest. Sits on or below the fleet aggregator's object.
class MasteryFleetMultiply : public _BaseBehaviour, public IFleetMultiplicative {
public:
    float GetAircraftAtkSpeedMultiplyValue() const override;
    float GetMiniShipAtkSpeedMultiplyValue() const override;
    BigInteger GetMiniShipAtkMultiplyValue() const override;
};

}  // namespace Drovik
