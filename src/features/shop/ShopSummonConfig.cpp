#include "features/shop/ShopSummonConfig.h"

#include "engine/Log.h"

namespace Drovik {

std::vector<int32_t> ShopSummonConfig::GetRandomListIndex(int32_t quantity, int32_t level) const {
    if (quantity <= 0) return {};
    const RarityRateData* row = GetSummonDataByLevel(level);
    if (!row && !rarityRateDatas.empty()) {
        engine::Log::Warning("ShopSummonConfig: no odds row for summon level " + std::to_string(level) +
                             ", the last row is used");
        row = &rarityRateDatas.back();
    }
    return RarityRateData::DrawGradeIndices(row, quantity);
}

int32_t ShopSummonConfig::GetSummonExpDataByLevel(int32_t lvl) const {
    if (lvl == 0) return 0;
    const RarityRateData* row = GetSummonDataByLevel(lvl);
    return row ? row->exp : UNREACHABLE_EXP;
}

const RarityRateData* ShopSummonConfig::GetSummonDataByLevel(int32_t lvl) const {
    for (const RarityRateData& row : rarityRateDatas)
        if (row.level == lvl) return &row;
    return nullptr;
}

const RarityRateData* ShopSummonConfig::GetSummonData(int32_t count) const {
    for (const RarityRateData& row : rarityRateDatas)
        if (row.exp > count) return &row;
    return nullptr;
}

const GearRarityData* ShopSummonConfig::GetRarityData(Grade grade) const {
    for (const GearRarityData& row : rarityData)
        if (row.grade == grade) return &row;
    return nullptr;
}

const RankData* ShopSummonConfig::GetRankData(ShipGrade rank) const {
    for (const RankData& row : rankData)
        if (row.rank == rank) return &row;
    return nullptr;
}

}  // namespace Drovik
