/*
 * Turns the fleet's mastery bonuses into percentage factors: speed bonuses of 5 and 10 give 115.
 * The sums need a row for the exact level of a node.
 */
#include "state/MasteryFleetMultiply.h"

#include "state/MasteryBonusSum.h"

namespace Drovik {

float MasteryFleetMultiply::GetAircraftAtkSpeedMultiplyValue() const {
    return 100.0f + MasteryBonusSum::SumFloat(MasteryType::AircraftSpdBonus);
}

float MasteryFleetMultiply::GetMiniShipAtkSpeedMultiplyValue() const {
    return 100.0f + MasteryBonusSum::SumFloat(MasteryType::MergeShipSpdBonus);
}

BigInteger MasteryFleetMultiply::GetMiniShipAtkMultiplyValue() const {
    return MasteryBonusSum::SumBig(MasteryType::MergeShipAtkBonus) + 100;
}

}  // namespace Drovik
