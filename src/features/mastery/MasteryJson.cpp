// The JSON forms of the mastery folder's records: members in written order.

#include "core/JsonFields.h"
#include "features/mastery/MasteryBonusData.h"
#include "features/mastery/MasteryConfig.h"
#include "features/mastery/MasteryData.h"
#include "features/mastery/MasteryNodeData.h"
#include "features/mastery/MasterySaveData.h"
#include "features/mastery/MasterySpriteData.h"

namespace Drovik {

// A member added to one of these classes has to be named in its list here too. `MasteryData`
// leaves out its set of reported levels, which only limits logging. The two saved records have
// ranges that start at 0; the table types have none.
DROVIK_JSON_DEFINE(MasteryBonusData, level, bonus)
DROVIK_JSON_DEFINE(MasteryConfig, datas, sprDatas, docURL)
DROVIK_JSON_DEFINE(MasteryData, id, description, type, cost, maxLevel, masteryBonusDatas, linkedNode)
DROVIK_JSON_RANGES(MasteryNodeData, {"*", 0, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(MasteryNodeData, id, level)
DROVIK_JSON_RANGES(MasterySaveData, {"*", 0, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(MasterySaveData, point, dictMasteryNode)
DROVIK_JSON_DEFINE(MasterySpriteData, type, spr)

}  // namespace Drovik
