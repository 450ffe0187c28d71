// The JSON forms of the shop folder's records: members in written order.

#include "core/ColorJson.h"
#include "core/JsonFields.h"
#include "features/shop/GearRarityData.h"
#include "features/shop/RankData.h"
#include "features/shop/RarityRateData.h"
#include "features/shop/ShopSaveData.h"
#include "features/shop/ShopSummonConfig.h"

namespace Drovik {

// A member belongs to its record's JSON form only when it is listed here, so a new field has to be
// added to its list as well. In the ranges for `ShopSaveData`, "*" gives the general bounds, and
// the named entries differ from them: `saveData` holds ticks and has its own maximum, and the two
// summon levels start at 1, like their defaults.
DROVIK_JSON_DEFINE(GearRarityData, grade, squareFrame, polyFrame, rectangleFrame, circleFrame, gradeSpr)
DROVIK_JSON_DEFINE(RankData, rank, spr, frameSpr, colorTheme)
DROVIK_JSON_DEFINE(RarityRateData, level, exp, rate)
DROVIK_JSON_RANGES(ShopSaveData, {"*", 0, JsonFields::COUNT_MAX}, {"saveData", 0, JsonFields::TICKS_MAX},
                   {"gearSummonLvl", 1, JsonFields::COUNT_MAX}, {"aircraftSummonLvl", 1, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(ShopSaveData, saveData, gearSummonCount, gearSummonExp, aircraftSummonCount,
                   aircraftSummonExp, gearSummonLvl, aircraftSummonLvl, numSummonGearAds,
                   numSummonAircraftAds, dailyGearFreeSummon, dailyAircraftFreeSummon, dailyGemFree,
                   dailyGemReward, dailyGoldFree, dailyGoldReward)
DROVIK_JSON_DEFINE(ShopSummonConfig, rarityRateDatas, rarityData, rankData, docURL)

}  // namespace Drovik
