#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "modes/SalvageItemData.h"
#include "modes/SalvageLevelData.h"
#include "modes/ToolReward.h"

namespace Drovik {

/// The salvage mode's items, level sizes and tool rewards. A level's layout is drawn from
/// generators seeded with the level number, so it is the same on every run and machine.
class SalvageConfig : public BaseConfig {
public:
    /// Levels up to this one take their counts from `levelData`; later ones draw them.
    static constexpr int32_t LAST_TABLE_LEVEL = 11;
    /// The treasure every milestone level (20, 30, ...) holds.
    static constexpr int32_t MILESTONE_TREASURE_ID = 5;

    std::vector<SalvageItemData> salvageItemDatas;
    std::vector<SalvageLevelData> levelData;
    std::vector<ToolReward> toolReward;
    /// The items of level 1, in order, whatever the level rows say.
    std::vector<int32_t> level1SalvageData;
    /// Icons of the reward pops.
    std::string hookSpr;
    std::string nestSpr;
    std::string vacuumSpr;
    std::string goldResearchSpr;

    /// The first row with that id, or nullptr.
    const SalvageItemData* GetSalvageItemData(int32_t id) const;
    /// An unseeded amount from the row's range, both ends included; 0 for an unknown id.
    int32_t GetSalvageRewardAmount(int32_t id) const;
    /// From the level row up to level 11 (0 without one), else 7 to 10 seeded by the level.
    int32_t GetTreasureCount(int32_t level) const;
    /// From the level row up to level 11 (0 without one), else 6 to 8 seeded by the level.
    int32_t GetTrashCount(int32_t level) const;
    /// The level's item rows: trash first, then treasures (level 1: its fixed list). Rows are
    /// copies, so the list stays valid whatever becomes of the table.
    std::vector<SalvageItemData> GetListSalvageItemData(int32_t treasureCount, int32_t trashCount, int32_t level) const;
    /// A milestone level (20, 30, 40, ...): only the milestone treasure, and 0 or 8 trash items.
    static bool IsMilestone(int32_t level) { return level >= 20 && level % 10 == 0; }

    DROVIK_JSON_DECLARE(SalvageConfig)  // members listed in modes/ModesJson.cpp

private:
    const SalvageLevelData* GetLevelData(int32_t level) const;
};

}  // namespace Drovik
