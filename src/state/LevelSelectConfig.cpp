/*
 * Draws the stat cards offered at a level-up and works out the experience a level needs. The draw
 * drops the capped stats, picks one card from a narrow pool and another from what is left, and
 * resolves both through the same row look-up. The experience query reads the table first and
 * extrapolates only past its end. The returned pointers lead into the config's own list, so they
 * hold only while that list is unchanged.
 */
#include "state/LevelSelectConfig.h"

#include <algorithm>
#include <limits>

#include "core/RandomUtils.h"
#include "engine/Random.h"

namespace Drovik {

namespace {

constexpr StatType CANDIDATES[] = {StatType::AtkSpd, StatType::CritRate, StatType::CritDmg, StatType::HpRecover,
                                   StatType::IncomeBonus};
// The first card comes from the first three candidates.
constexpr size_t FIRST_CARD_CANDIDATES = 3;

bool Contains(const std::vector<StatType>& list, StatType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

}  // namespace

const LevelSelectData* LevelSelectConfig::GetLevelSelectData(StatType type) const {
    for (const LevelSelectData& row : data)
        if (row.type == type) return &row;
    return nullptr;
}

std::vector<const LevelSelectData*> LevelSelectConfig::GetNormalLevelSelectData(
    const std::vector<StatType>& capped) const {
    std::vector<StatType> open;
    for (StatType type : CANDIDATES)
        if (!Contains(capped, type)) open.push_back(type);
    std::vector<const LevelSelectData*> cards;
    if (open.empty()) return cards;

    std::vector<StatType> firstPool;
    for (size_t i = 0; i < FIRST_CARD_CANDIDATES; ++i)
        if (!Contains(capped, CANDIDATES[i])) firstPool.push_back(CANDIDATES[i]);
    // With AtkSpd, CritRate and CritDmg all capped, the first card falls back to HpRecover or
    // IncomeBonus, so the draw below never gets an empty range.
    if (firstPool.empty()) firstPool = open;
    const StatType first =
        firstPool[static_cast<size_t>(engine::Random::Current().Range(0, static_cast<int32_t>(firstPool.size())))];
    cards.push_back(GetLevelSelectData(first));

    std::vector<StatType> rest;
    for (StatType type : open)
        if (type != first) rest.push_back(type);
    if (!rest.empty()) cards.push_back(GetLevelSelectData(RandomUtils::Sample(rest)));
    return cards;
}

const LevelSelectData* LevelSelectConfig::GetRewardLevelSelectData() const { return GetLevelSelectData(StatType::Atk); }

int32_t LevelSelectConfig::GetExpByLevel(int32_t level) const {
    constexpr int32_t MOST = std::numeric_limits<int32_t>::max();
    for (const PlayerExpData& row : datas)
        if (row.level > level) return row.count;
    if (datas.empty()) return MOST;

    // 2^31 as a float: at or past it the count no longer fits.
    constexpr float LIMIT = 2147483648.0f;
    float need = static_cast<float>(datas.back().count);
    // Growth counts from level 300 wherever the table ends: a last count of 1000 is multiplied
    // twice for level 302 and gives 1010 after truncation.
    for (int32_t l = EXP_GROWTH_FROM_LEVEL + 1; l <= level && need > 0 && need < LIMIT; ++l) need *= EXP_GROWTH_PER_LEVEL;
    return need >= LIMIT ? MOST : static_cast<int32_t>(need);
}

}  // namespace Drovik
