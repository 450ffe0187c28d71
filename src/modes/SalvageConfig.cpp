/*
 * Looks up salvage rows and builds the item list of a level. The work is split in two: the counts
 * come from GetTreasureCount and GetTrashCount, and GetListSalvageItemData takes them as arguments
 * but replaces or ignores them on special levels. Layout draws are seeded with the level, while
 * reward amounts come from the engine's shared generator and differ from call to call.
 */
#include "modes/SalvageConfig.h"

#include <string>

#include "core/RandomPro.h"
#include "core/RandomUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Drovik {

const SalvageItemData* SalvageConfig::GetSalvageItemData(int32_t id) const {
    for (const SalvageItemData& row : salvageItemDatas)
        if (row.id == id) return &row;
    return nullptr;
}

int32_t SalvageConfig::GetSalvageRewardAmount(int32_t id) const {
    const SalvageItemData* row = GetSalvageItemData(id);
    if (!row) return 0;
    // The engine's integer range leaves the upper end out.
    return engine::Random::Current().Range(row->rewardAmountMin, row->rewardAmountMax + 1);
}

const SalvageLevelData* SalvageConfig::GetLevelData(int32_t level) const {
    for (const SalvageLevelData& row : levelData)
        if (row.level == level) return &row;
    engine::Log::Warning("salvage level " + std::to_string(level) + " has no row; it holds no items");
    return nullptr;
}

int32_t SalvageConfig::GetTreasureCount(int32_t level) const {
    if (level <= LAST_TABLE_LEVEL) {
        const SalvageLevelData* row = GetLevelData(level);
        return row ? row->treasureCount : 0;
    }
    // A new generator is seeded on each call, so asking twice for the same level gives the same
    // count.
    return RandomPro(level).RangeFromTo(7, 10);
}

int32_t SalvageConfig::GetTrashCount(int32_t level) const {
    if (level <= LAST_TABLE_LEVEL) {
        const SalvageLevelData* row = GetLevelData(level);
        return row ? row->trashCount : 0;
    }
    return RandomPro(level).RangeFromTo(6, 8);
}

std::vector<SalvageItemData> SalvageConfig::GetListSalvageItemData(int32_t treasureCount, int32_t trashCount,
                                                                    int32_t level) const {
    std::vector<SalvageItemData> list;
    if (level == 1) {
        // Level 1 ignores both counts and the start levels; an id listed twice gives two items.
        for (int32_t id : level1SalvageData) {
            if (const SalvageItemData* row = GetSalvageItemData(id)) list.push_back(*row);
            else engine::Log::Warning("salvage level 1 names item " + std::to_string(id) + ", which has no row");
        }
        return list;
    }
    std::vector<SalvageItemData> trash, treasures;
    for (const SalvageItemData& row : salvageItemDatas) {
        // A row with startLevel 15 is left out on level 14 and can appear from level 15 on.
        if (row.startLevel > level) continue;
        (row.type == ItemSalvageType::Trash ? trash : treasures).push_back(row);
    }
    const bool milestone = IsMilestone(level);
    // The caller's trash count is dropped here, so a milestone level gets none or eight whatever
    // was passed in.
    if (milestone) trashCount = RandomUtils::SampleWithSeed(std::vector<int32_t>{0, 8}, level);
    // Each trash item has its own seed, level × i: the first is seed 0 on every level.
    if (!trash.empty())
        for (int32_t i = 0; i < trashCount; ++i) list.push_back(RandomUtils::SampleWithSeed(trash, level * i));

    if (milestone) {
        const SalvageItemData* row = GetSalvageItemData(MILESTONE_TREASURE_ID);
        if (!row) {
            engine::Log::Warning("the milestone treasure " + std::to_string(MILESTONE_TREASURE_ID) + " has no row");
            return list;
        }
        for (int32_t i = 0; i < treasureCount; ++i) list.push_back(*row);
        return list;
    }
    if (treasures.empty()) return list;
    std::vector<float> weights;
    for (const SalvageItemData& row : treasures) weights.push_back(row.rate);
    // One generator serves the whole loop, so successive treasures can differ. The index it
    // returns is used on treasures, so weights must keep the same order and length.
    RandomPro pick(level);
    for (int32_t i = 0; i < treasureCount; ++i)
        list.push_back(treasures[static_cast<size_t>(pick.WeightRandom(weights))]);
    return list;
}

}  // namespace Drovik
