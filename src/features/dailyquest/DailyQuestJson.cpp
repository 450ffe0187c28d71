// The JSON forms of the dailyquest folder's records: members in written order.

#include "core/JsonFields.h"
#include "features/dailyquest/DailyQuestCompleteData.h"
#include "features/dailyquest/DailyQuestConfig.h"
#include "features/dailyquest/DailyQuestData.h"
#include "features/dailyquest/DailyQuestSaveData.h"

namespace Drovik {

// The 0 to 8 span for type matches the values of DailyQuestType, DEFEAT to BUYPROVISION, so a new
// kind needs it widened here too. The member list below leaves out inTable, which InitFirstTime
// sets again from the table.
DROVIK_JSON_RANGES(DailyQuestCompleteData, {"*", 0, JsonFields::COUNT_MAX}, {"type", 0, 8})
DROVIK_JSON_DEFINE(DailyQuestCompleteData, id, type, progress, maxValue, isClaimed)
DROVIK_JSON_DEFINE(DailyQuestConfig, datas)
DROVIK_JSON_DEFINE(DailyQuestData, id, type, name, questValue, questType, rewardType, rewardAmount)
DROVIK_JSON_RANGES(DailyQuestSaveData, {"*", 0, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(DailyQuestSaveData, listQuestComplete)

}  // namespace Drovik
