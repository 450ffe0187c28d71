#pragma once
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/JsonFieldsFwd.h"
#include "features/mastery/MasteryBonusData.h"
#include "features/mastery/MasteryType.h"

namespace Drovik {

/// One node of the mastery tree.
class MasteryData {
public:
    static constexpr int32_t UNLIMITED = -1;

    int32_t id = 0;
    /// Display text; "{0}" takes the bonus number.
    std::string description;
    MasteryType type = MasteryType::AtkBonus;
    /// Mastery points per level.
    int32_t cost = 1;
    /// The last level; -1: the node has no cap.
    int32_t maxLevel = UNLIMITED;
    std::vector<MasteryBonusData> masteryBonusDatas;
    /// Ids of the prerequisite nodes.
    std::vector<int32_t> linkedNode;

    /// At or past a positive cap (an uncapped node never is).
    bool IsMaxLevel(int32_t lvl) const { return maxLevel > 0 && lvl >= maxLevel; }
    /// The first bonus row of that level; nullptr when none.
    const MasteryBonusData* GetLevelData(int32_t level) const;
    /// The bonus text at a level: "0" at level 0; for a capped node the row of
    /// min(level, maxLevel); for an uncapped one the first row's number plus 2 per level past
    /// the first. A row the table lacks reads "0" (logged once).
    std::string GetMasteryBonusData(int32_t level) const;

    DROVIK_JSON_DECLARE(MasteryData)  // members listed in features/mastery/MasteryJson.cpp

private:
    // Levels already reported missing: the stat rebuild asks on every change.
    mutable std::unordered_set<int32_t> m_reportedLevels;
};

}  // namespace Drovik
