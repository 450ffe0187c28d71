#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "features/equipment/Grade.h"
#include "features/shop/GearRarityData.h"
#include "features/shop/RankData.h"
#include "features/shop/RarityRateData.h"
#include "state/ShipGrade.h"
#if defined(TIDEWAR_DEV_TOOLS)
#include "features/SheetCells.h"
#endif

namespace Drovik {

/// The summon shop's tables: the odds row of every summon level (gear and aircraft summons
/// read the same rows), the frames of every grade and the look of every ship grade.
/// Look-ups walk the lists in stored order and answer the first match.
class ShopSummonConfig : public BaseConfig {
public:
    /// What `GetSummonExpDataByLevel` answers for a level past the table: no experience
    /// reaches it, so the summon level stays on the last row.
    static constexpr int32_t UNREACHABLE_EXP = std::numeric_limits<int32_t>::max();

    std::vector<RarityRateData> rarityRateDatas;
    std::vector<GearRarityData> rarityData;
    std::vector<RankData> rankData;
    std::string docURL;

    /// `quantity` grade indices (index i is the grade of value i) drawn by weight from the odds
    /// row of `level`, with one new unseeded random source. A level past the table draws from
    /// the last row (logged); an empty table draws Common only.
    std::vector<int32_t> GetRandomListIndex(int32_t quantity, int32_t level) const;
    /// 0 for level 0, else the row's `exp`; `UNREACHABLE_EXP` for a level without a row.
    int32_t GetSummonExpDataByLevel(int32_t lvl) const;
    /// The row of that summon level, or nullptr.
    const RarityRateData* GetSummonDataByLevel(int32_t lvl) const;
    /// The first row whose `exp` exceeds `count`, or nullptr.
    const RarityRateData* GetSummonData(int32_t count) const;
    /// The frames of a grade, or nullptr.
    const GearRarityData* GetRarityData(Grade grade) const;
    /// The look of a ship grade, or nullptr.
    const RankData* GetRankData(ShipGrade rank) const;

#if defined(TIDEWAR_DEV_TOOLS)
    /// The developer import: rebuilds `rarityRateDatas` from the designers' sheet, one summon
    /// level per column from column B: row 1 its label ("Level 3": the second word is the
    /// level), the rows below but the last its weights in grade order, "%" trimmed. The sheet
    /// holds no experience: each row keeps the `exp` of the row of its level (0 for a new one).
    /// The failure's message, or empty; on failure the list is as it was.
    std::string LoadFromGoogleDoc(const SheetRows& rows);
#endif

    DROVIK_JSON_DECLARE(ShopSummonConfig)  // members listed in features/shop/ShopJson.cpp
};

}  // namespace Drovik
