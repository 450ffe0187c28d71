#include "modes/ExpeditionsConfig.h"

#include <string>

#include "core/NumberHelper.h"
#include "engine/Log.h"

namespace Drovik {

namespace {

template <class Row>
const Row* FindLevel(const std::vector<Row>& rows, int32_t level, const char* table) {
    if (level > static_cast<int32_t>(rows.size())) level = static_cast<int32_t>(rows.size());
    for (const Row& row : rows)
        if (row.level == level) return &row;
    engine::Log::Error(std::string("ExpeditionsConfig: no ") + table + " row for level " + std::to_string(level));
    return nullptr;
}

}  // namespace

const ExpBossFight* ExpeditionsConfig::GetBossFightData(int32_t level) const {
    return FindLevel(bossFights, level, "boss-fight");
}

const ExpCrystalHunt* ExpeditionsConfig::GetCrystalHuntData(int32_t level) const {
    return FindLevel(crystalHunts, level, "crystal-hunt");
}

const ExpHydraAssault* ExpeditionsConfig::GetHydraAssaultData(int32_t level) const {
    return FindLevel(hydraAssaults, level, "hydra-assault");
}

const ExpBaseSiege* ExpeditionsConfig::GetBaseSiegeData(int32_t level) const {
    if (level == 0) {
        static const ExpBaseSiege NONE_COMPLETED = [] {
            ExpBaseSiege row;
            row.reward = "1";
            return row;
        }();
        return &NONE_COMPLETED;
    }
    return FindLevel(baseSieges, level, "base-siege");
}

int32_t ExpeditionsConfig::GetLevelBaseSiege(const BigInteger& damage, BigInteger& curHp) const {
    BigInteger sum;
    for (const ExpBaseSiege& row : baseSieges) {
        sum += NumberHelper::ToBigInt(row.hp);
        if (sum > damage) {
            curHp = sum - damage;
            return row.level;
        }
    }
    return static_cast<int32_t>(baseSieges.size());
}

}  // namespace Drovik
