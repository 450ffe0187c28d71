#pragma once
#include <cstdint>

#include "core/IData.h"
#include "core/JsonFieldsFwd.h"

namespace Drovik {

class RarityRateData;

/// The summon shop's record: summon counts, experience and levels, the sizes of the
/// advertisement summons and the daily counters of the summon and daily-supply offers.
/// Stored under "SHOP_DATA_SECRET".
class ShopSaveData : public IData {
public:
    static constexpr int32_t MAX_SUMMON_ADS = 35;

    /// A date stamp that nothing maintains (local ticks; 0 is the minimum date).
    int64_t saveData = 0;
    int32_t gearSummonCount = 0;
    int32_t gearSummonExp = 0;
    int32_t aircraftSummonCount = 0;
    int32_t aircraftSummonExp = 0;
    /// Summon levels select the odds row.
    int32_t gearSummonLvl = 1;
    int32_t aircraftSummonLvl = 1;
    /// Sizes of the advertisement summons, 11 to 35.
    int32_t numSummonGearAds = 11;
    int32_t numSummonAircraftAds = 11;
    /// Daily counters: 0 in a new record until the first daily reset fills them.
    int32_t dailyGearFreeSummon = 0;
    int32_t dailyAircraftFreeSummon = 0;
    int32_t dailyGemFree = 0;
    int32_t dailyGemReward = 0;
    int32_t dailyGoldFree = 0;
    int32_t dailyGoldReward = 0;

    /// The summon table's row for the summon counts (`ShopSummonConfig::GetSummonData`);
    /// nullptr without a table or past it.
    const RarityRateData* gearSummon() const;
    const RarityRateData* aircraftSummon() const;

    /// One more item in the advertisement summon, up to 35.
    void AddNumSummonGear();
    void AddNumSummonAircraft();
    /// The daily reset of the six counters (left-overs do not carry over); no event.
    void ResetAllSummon();

    DROVIK_JSON_DECLARE(ShopSaveData)  // members listed in features/shop/ShopJson.cpp
};

}  // namespace Drovik
