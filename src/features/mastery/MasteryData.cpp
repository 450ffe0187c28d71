/*
 * Gives a node's bonus at a level as text, from the matching row for a capped node and by a
 * formula on the first row for an uncapped one. Missing rows are remembered in a mutable set, so
 * even these const calls change the object.
 */
#include "features/mastery/MasteryData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/NumberHelper.h"
#include "engine/Log.h"

namespace Drovik {

namespace {

// A table's number text as a whole number; a comma may be its decimal separator.
int32_t WholeNumber(const std::string& text) {
    float value = 0;
    if (!NumberHelper::TryParseFloat(text, value)) {
        engine::Log::Warning("MasteryConfig: bonus \"" + text + "\" is not a number; it reads as 0");
        return 0;
    }
    // Casting a float outside the int32_t range is undefined, so the value is clamped first.
    // 2147483647 has no exact float and would round up to 2^31.
    constexpr float LIMIT = 2147483520.0f;  // the largest float below 2^31
    return static_cast<int32_t>(std::trunc(std::clamp(value, -LIMIT, LIMIT)));
}

}  // namespace

const MasteryBonusData* MasteryData::GetLevelData(int32_t level) const {
    for (const MasteryBonusData& row : masteryBonusDatas)
        if (row.level == level) return &row;
    return nullptr;
}

std::string MasteryData::GetMasteryBonusData(int32_t level) const {
    if (level == 0) return "0";
    if (maxLevel != UNLIMITED) {
        // Levels past the cap stay on its row: level 12 with a cap of 10 reads row 10.
        const int32_t at = std::min(level, maxLevel);
        if (const MasteryBonusData* row = GetLevelData(at)) return row->bonus;
        if (m_reportedLevels.insert(at).second)
            engine::Log::Warning("MasteryConfig: node " + std::to_string(id) + " has no bonus row for level " +
                                 std::to_string(at) + "; it reads 0");
        return "0";
    }
    if (masteryBonusDatas.empty()) {
        if (m_reportedLevels.insert(0).second)  // level 0 never asks, so it marks "no rows"
            engine::Log::Warning("MasteryConfig: node " + std::to_string(id) + " has no bonus rows; it reads 0");
        return "0";
    }
    // Summed in 64 bits so that high levels can't overflow. A first bonus of 5 at level 4 gives 5
    // + 8 - 2 = 11.
    const int64_t bonus = int64_t{WholeNumber(masteryBonusDatas.front().bonus)} + 2 * int64_t{level} - 2;
    return std::to_string(bonus);
}

}  // namespace Drovik
