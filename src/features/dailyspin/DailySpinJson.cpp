// The JSON forms of the dailyspin folder's records: members in written order.

#include "core/JsonFields.h"
#include "features/dailyspin/DailySpinConfig.h"
#include "features/dailyspin/DailySpinData.h"
#include "features/dailyspin/DailySpinSaveData.h"

namespace Drovik {

DROVIK_JSON_DEFINE(DailySpinConfig, datas)
DROVIK_JSON_DEFINE(DailySpinData, id, rewardType, amount, chance, icon, giftIcon)
DROVIK_JSON_RANGES(DailySpinSaveData, {"*", 0, JsonFields::COUNT_MAX}, {"saveData", 0, JsonFields::TICKS_MAX})
DROVIK_JSON_DEFINE(DailySpinSaveData, saveData, spinTimeFree, spinTimeReward)

}  // namespace Drovik
