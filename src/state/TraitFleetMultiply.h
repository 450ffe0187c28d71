#pragma once
#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "state/IFleetMultiplicative.h"

namespace Drovik {

/// The traits' factors on aircraft and merge-ship attack: 100 plus the bonus of every trait
/// of the kind, locked or not. Sits on or below the fleet aggregator's object.
class TraitFleetMultiply : public _BaseBehaviour, public IFleetMultiplicative {
public:
    BigInteger GetAircraftAtkMultiplyValue() const override;
    BigInteger GetMiniShipAtkMultiplyValue() const override;
};

}  // namespace Drovik
