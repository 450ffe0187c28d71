// The JSON forms of the research folder's records: members in written order.

#include "core/BigIntegerJson.h"
#include "core/JsonFields.h"
#include "features/research/ResearchConfig.h"
#include "features/research/ResearchData.h"
#include "features/research/ResearchNodeData.h"
#include "features/research/ResearchNodeSaveData.h"
#include "features/research/ResearchSaveData.h"
#include "features/research/ResearchSpriteData.h"
#include "features/research/SalvageItemSaveData.h"
#include "features/research/SalvageLevelSaveData.h"
#include "features/research/SalvageToolCountData.h"

namespace Drovik {

// Lists, for each research record, the members that make up its JSON form, so a member added to a
// class also needs a place in its list here. Where a record has bounds, they stand just before its
// member list: "*" gives the general range and a named entry the range of that member. Start times
// and durations get the larger tick bound, and the salvage level starts at 1. The tool range 0 to
// 2 matches the three values of SalvageToolType and must grow with that enum, while the limit
// reaches down to -1 because a negative limit marks an uncapped stock.
DROVIK_JSON_DEFINE(ResearchConfig, datas, sprDatas)
DROVIK_JSON_DEFINE(ResearchData, level, cost, time, bonus)
DROVIK_JSON_DEFINE(ResearchNodeData, id, type, name, description, researchDatas, linkedNode)
DROVIK_JSON_RANGES(ResearchNodeSaveData, {"*", 0, JsonFields::COUNT_MAX}, {"timeStart", 0, JsonFields::TICKS_MAX})
DROVIK_JSON_DEFINE(ResearchNodeSaveData, id, level, completed, timeStart)
DROVIK_JSON_RANGES(ResearchSaveData, {"*", 0, JsonFields::COUNT_MAX}, {"salvageLevel", 1, JsonFields::COUNT_MAX},
                   {"timeResearch", 0, JsonFields::TICKS_MAX})
DROVIK_JSON_DEFINE(ResearchSaveData, goldResearch, dictResearchSave, listSalvageTool, salvageLevel,
                   hookAdsRemain, researchAdsRemain, timeResetHook, timeResearch, isCompleteResearchTutorial,
                   isCompleteSalvageTutorial, salvageLevelData)
DROVIK_JSON_DEFINE(ResearchSpriteData, type, spr)
DROVIK_JSON_DEFINE(SalvageItemSaveData, id, posIndex)
DROVIK_JSON_DEFINE(SalvageLevelSaveData, level, pattern, totalGem, totalGold, totalCrystal, itemRemain,
                   itemGot)
DROVIK_JSON_RANGES(SalvageToolCountData, {"tool", 0, 2}, {"count", 0, JsonFields::COUNT_MAX},
                   {"limit", -1, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(SalvageToolCountData, tool, count, limit)

}  // namespace Drovik
