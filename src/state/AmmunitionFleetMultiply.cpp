/*
 * Turns the AircraftDmg sub-stat sum into a percentage: 12.5 gives 112.5, cut to 112.
 */
#include "state/AmmunitionFleetMultiply.h"

#include "state/AmmunitionSubStatSum.h"

namespace Drovik {

BigInteger AmmunitionFleetMultiply::GetAircraftAtkMultiplyValue() const {
    return BigInteger(100.0f + AmmunitionSubStatSum::Sum(AmmunitionAttribute::AircraftDmg));
}

}  // namespace Drovik
