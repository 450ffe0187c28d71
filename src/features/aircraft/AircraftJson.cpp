// The JSON forms of the aircraft folder's records: members in written order.

#include "core/JsonFields.h"
#include "features/aircraft/AircraftConfig.h"
#include "features/aircraft/AircraftData.h"
#include "features/aircraft/AircraftSlotUnlockData.h"
#include "features/aircraft/AircraftUpgradeData.h"

namespace Drovik {

DROVIK_JSON_DEFINE(AircraftConfig, aircrafts, listAircraftSpr, unlockData, docURL)
DROVIK_JSON_DERIVED_DEFINE(AircraftData, ItemData, atkSpeed, tags, levels)
DROVIK_JSON_DEFINE(AircraftSlotUnlockData, slot, id, level, stage, mission)
DROVIK_JSON_DERIVED_DEFINE(AircraftUpgradeData, ItemUpgradeData, correctionFactor)

}  // namespace Drovik
