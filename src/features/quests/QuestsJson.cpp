// The JSON forms of the quests folder's records: members in written order.

#include "core/JsonFields.h"
#include "features/quests/MissionConfig.h"
#include "features/quests/QuestData.h"

namespace Drovik {

DROVIK_JSON_DEFINE(MissionConfig, datas, docURL)
DROVIK_JSON_DEFINE(QuestData, quest, text, description, rewardType, rewardAmount, type, value)

}  // namespace Drovik
