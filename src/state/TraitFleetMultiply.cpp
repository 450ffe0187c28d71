/*
 * Sums the matching cards afresh at each call: bonuses of 10 and 15 answer 125, no card answers
 * 100.
 */
#include "state/TraitFleetMultiply.h"

#include "state/TraitBonusSum.h"

namespace Drovik {

BigInteger TraitFleetMultiply::GetAircraftAtkMultiplyValue() const {
    return BigInteger(TraitBonusSum::Traits(TraitType::AircraftAtk)) + 100;
}

BigInteger TraitFleetMultiply::GetMiniShipAtkMultiplyValue() const {
    return BigInteger(TraitBonusSum::Traits(TraitType::MergeShipAtk)) + 100;
}

}  // namespace Drovik
