// The JSON forms of the blessing folder's records: members in written order.

#include "core/JsonFields.h"
#include "features/blessing/BlessData.h"
#include "features/blessing/BlessSpriteData.h"
#include "features/blessing/BlessingConfig.h"

namespace Drovik {

DROVIK_JSON_DEFINE(BlessData, level, blessing)
DROVIK_JSON_DEFINE(BlessSpriteData, type, spr)
DROVIK_JSON_DEFINE(BlessingConfig, militaryFunding, premiumAmmo, fastReload, blessSpriteDatas, docURL)

}  // namespace Drovik
