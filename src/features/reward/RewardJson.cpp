// The JSON forms of the reward folder's records: members in written order.

#include "core/JsonFields.h"
#include "features/reward/RewardConfig.h"
#include "features/reward/RewardData.h"

namespace Drovik {

DROVIK_JSON_DEFINE(RewardConfig, datas)
DROVIK_JSON_DEFINE(RewardData, type, sprite)

}  // namespace Drovik
