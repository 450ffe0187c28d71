#include "state/MasteryFleetMultiply.h"

#include "state/MasteryBonusSum.h"

namespace Drovik {

float MasteryFleetMultiply::GetAircraftAtkSpeedMultiplyValue() {
    return 100.0f + MasteryBonusSum::SumFloat(MasteryType::AircraftSpdBonus);
}

float MasteryFleetMultiply::GetMiniShipAtkSpeedMultiplyValue() {
    return 100.0f + MasteryBonusSum::SumFloat(MasteryType::MergeShipSpdBonus);
}

BigInteger MasteryFleetMultiply::GetMiniShipAtkMultiplyValue() {
    return MasteryBonusSum::SumBig(MasteryType::MergeShipAtkBonus) + 100;
}

}  // namespace Drovik
