#pragma once
#include "core/BigInteger.h"

namespace Drovik {

/// A source of percent factors on the merge ships and the aircraft (100 leaves a value
/// unchanged), asked by the fleet aggregator in scene order.
class IFleetMultiplicative {
public:
    virtual ~IFleetMultiplicative() = default;

    virtual float GetAircraftFlySpeedMultiplyValue() const { return 100; }
    virtual float GetAircraftAtkSpeedMultiplyValue() const { return 100; }
    virtual float GetMiniShipAtkSpeedMultiplyValue() const { return 100; }
    virtual BigInteger GetMiniShipAtkMultiplyValue() const { return 100; }
    virtual BigInteger GetAircraftAtkMultiplyValue() const { return 100; }
};

}  // namespace Drovik
