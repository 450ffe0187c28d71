/*
 * Adds BattleData's owned-effect sum to 100, so a zero sum stays neutral.
 */
#include "state/AircraftMultiply.h"

#include "state/BattleSaveData.h"

namespace Drovik {

BigInteger AircraftMultiply::GetAtkMultiplyValue() const { return BattleData()->OwnedEffectAircrafts() + 100; }

}  // namespace Drovik
