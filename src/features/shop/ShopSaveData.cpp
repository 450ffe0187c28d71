/*
 * Finds the table row for a summon count and keeps the record's advertisement sizes and daily
 * counters within their rules.
 */
#include "features/shop/ShopSaveData.h"

#include "core/Pool.h"
#include "features/shop/ShopSummonConfig.h"
#include "state/GameConfig.h"

namespace Drovik {

namespace {

// Looks up by total summon count, not by summon level. The row belongs to the config's table, so
// callers must not keep it beyond that table's life.
const RarityRateData* SummonRow(int32_t count) {
    const auto& table = Pool::Get<GameConfig>()->shopSummonConfig;
    return table ? table->GetSummonData(count) : nullptr;
}

}  // namespace

const RarityRateData* ShopSaveData::gearSummon() const { return SummonRow(gearSummonCount); }

const RarityRateData* ShopSaveData::aircraftSummon() const { return SummonRow(aircraftSummonCount); }

void ShopSaveData::AddNumSummonGear() {
    if (numSummonGearAds < MAX_SUMMON_ADS) ++numSummonGearAds;
}

void ShopSaveData::AddNumSummonAircraft() {
    if (numSummonAircraftAds < MAX_SUMMON_ADS) ++numSummonAircraftAds;
}

void ShopSaveData::ResetAllSummon() {
    // Assigned, not added, so repeating the reset changes nothing.
    dailyGoldFree = 1;
    dailyGoldReward = 5;
    dailyGearFreeSummon = 3;
    dailyAircraftFreeSummon = 3;
    dailyGemFree = 1;
    dailyGemReward = 5;
}

}  // namespace Drovik
