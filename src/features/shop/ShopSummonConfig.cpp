/*
 * Answers look-ups in the summon tables and draws grades from them. The draw and the experience
 * look-up both go through `GetSummonDataByLevel` but treat a missing level differently: the draw
 * falls back to the last row, while the experience becomes unreachable. Returned rows point into
 * the config's own lists and are invalid once those lists are replaced.
 */
#include "features/shop/ShopSummonConfig.h"

#include "engine/Log.h"

#if defined(TIDEWAR_DEV_TOOLS)
#include <sstream>
#include <stdexcept>
#endif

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
    // Strictly greater: with `exp` values 0, 50 and 120, a count of 49 finds the second row and a
    // count of 50 the third.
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

#if defined(TIDEWAR_DEV_TOOLS)
std::string ShopSummonConfig::LoadFromGoogleDoc(const SheetRows& rows) {
    if (rows.empty()) return "the sheet has no label row";
    try {
        // Built aside and moved in only at the end, so a bad cell leaves the current rows
        // untouched.
        std::vector<RarityRateData> built;
        for (size_t c = 1; c < rows[0].size(); ++c) {
            const std::string label = SheetCells::Text(rows, 0, c);
            if (label.empty()) continue;
            std::istringstream words(label);
            std::string first;
            std::string second;
            words >> first >> second;  // "Level 3"
            RarityRateData& row = built.emplace_back();
            if (!SheetCells::ParseInteger(second, row.level))
                throw std::invalid_argument(SheetCells::Failure(0, c, "the label names no summon level"));
            // Reads the old list, which is why it must not be replaced before the loop ends.
            if (const RarityRateData* previous = GetSummonDataByLevel(row.level)) row.exp = previous->exp;
            // Skips the label row and the last row: a sheet of 8 rows gives 6 weights, from
            // indices 1 to 6.
            for (size_t r = 1; r + 1 < rows.size(); ++r) row.rate.push_back(SheetCells::Number(rows, r, c));
        }
        if (built.empty()) return "the sheet labels no summon level in row 1";
        rarityRateDatas = std::move(built);
        return "";
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
}
#endif

}  // namespace Drovik
