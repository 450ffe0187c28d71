/*
 * Finds expedition levels by number, works out how far a total siege damage reaches and, in
 * developer builds, refills the level lists from a sheet. The four getters share one search,
 * FindLevel, and hand out pointers into the config's own vectors. The import replaces those
 * vectors, so a row should be fetched again afterwards rather than kept.
 */
#include "modes/ExpeditionsConfig.h"

#include <string>

#include "core/NumberHelper.h"
#include "engine/Log.h"

namespace Drovik {

namespace {

template <class Row>
const Row* FindLevel(const std::vector<Row>& rows, int32_t level, const char* table) {
    // Levels past the end repeat the last one: with 10 rows, 12 becomes 10. Zero and negative
    // levels are not raised, and an empty list turns a positive level into 0; as rows count from
    // 1, these end in the log and nullptr below.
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
        // Built on first use and shared by later calls, so the returned pointer stays good.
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
        // With rows of 100, 200 and 300 hit points and damage 250, the sum 300 stops at the second
        // row and leaves curHp 50. Damage equal to a sum moves on to the next row.
        if (sum > damage) {
            curHp = sum - damage;
            return row.level;
        }
    }
    return static_cast<int32_t>(baseSieges.size());
}

#if defined(TIDEWAR_DEV_TOOLS)
std::string ExpeditionsConfig::LoadFromGoogleDoc(const SheetRows& rows) {
    constexpr size_t FIRST_LEVEL = 2;
    std::vector<ExpBossFight> boss;
    std::vector<ExpCrystalHunt> crystal;
    std::vector<ExpBaseSiege> siege;
    std::vector<ExpHydraAssault> hydra;
    for (size_t r = FIRST_LEVEL; r < rows.size(); ++r) {
        const auto cell = [&](size_t column) { return SheetCells::Text(rows, r, column); };
        bool any = false;
        for (size_t c = 1; c <= 11; ++c) any = any || !cell(c).empty();
        if (!any) continue;
        const int32_t level = static_cast<int32_t>(r) - 1;
        ExpBossFight& b = boss.emplace_back();
        b.level = level;
        b.reward = cell(1);
        b.atk = cell(2);
        b.hp = cell(3);
        ExpCrystalHunt& c = crystal.emplace_back();
        c.level = level;
        c.reward = cell(4);
        c.hp = cell(5);
        ExpBaseSiege& s = siege.emplace_back();
        s.level = level;
        s.reward = cell(6);
        s.atk = cell(7);
        s.hp = cell(8);
        ExpHydraAssault& h = hydra.emplace_back();
        h.level = level;
        h.reward = cell(9);
        h.atk = cell(10);
        h.hp = cell(11);
    }
    // The four lists grow together, so checking one is enough; returning before the moves keeps
    // the old levels.
    if (boss.empty()) return "the sheet has no level rows from row 3";
    bossFights = std::move(boss);
    crystalHunts = std::move(crystal);
    baseSieges = std::move(siege);
    hydraAssaults = std::move(hydra);
    return "";
}
#endif

}  // namespace Drovik
