// The JSON forms of the crate folder's records: members in written order.

#include "core/JsonFields.h"
#include "features/crate/CrateConfig.h"
#include "features/crate/CrateData.h"

namespace Drovik {

DROVIK_JSON_DEFINE(CrateConfig, datas)
DROVIK_JSON_DEFINE(CrateData, type, spr, rewardSpr)

}  // namespace Drovik
