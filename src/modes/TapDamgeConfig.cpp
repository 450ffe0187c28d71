/*
 * Answers look-ups over the ammunition tables by scanning their vectors in order and, in developer
 * builds, refills two of those tables from sheet rows. A failed look-up is reported to
 * `MissingRowLog`; numeric look-ups then give a usable fallback, while callers of the pointer ones
 * must test for nullptr. Those pointers aim into the tables' own vectors, so replacing a table
 * invalidates them. Each importer fills a local vector and moves it into place as its last step,
 * and a cell that fails to parse arrives as `std::invalid_argument`, whose text becomes the
 * answer.
 */
#include "modes/TapDamgeConfig.h"

#if defined(TIDEWAR_DEV_TOOLS)
#include <stdexcept>

#include "core/NumberHelper.h"
#endif
#include "state/MissingRowLog.h"

namespace Drovik {

namespace {

std::string GradeText(Grade grade) { return std::to_string(static_cast<int32_t>(grade)); }

// The answer points into `datas` and holds only until that vector changes.
const AmmunitionData* DataOf(const std::vector<AmmunitionData>& datas, Grade grade) {
    for (const AmmunitionData& row : datas)
        if (row.grade == grade) return &row;
    return nullptr;
}

}  // namespace

float TapDamgeConfig::GetAmmunitionSubStat(AmmunitionAttribute att, int32_t level) const {
    // Level 1 gives the bare base: with baseVal 2 and valPerLevel 0.5, level 3 gives 2 + 0.5 × 2 =
    // 3.
    for (const AmmunitionStat& row : Stats)
        if (row.type == att) return row.baseVal + row.valPerLevel * static_cast<float>(level - 1);
    MissingRowLog::Report("TapDamgeConfig: no sub-stat row for kind " + std::to_string(static_cast<int32_t>(att)) +
                          "; it adds nothing");
    return 0;
}

int32_t TapDamgeConfig::GetSubStatCount(Grade grade) const {
    const AmmunitionStatCount* found = nullptr;
    // The scan deliberately runs to the end, each fitting row replacing the one before, so the
    // rows must be stored by ascending grade. With rows for grades 0, 2 and 4, grade 3 takes the
    // row of grade 2; stored as 2, 0, 4 it would take the row of grade 0.
    for (const AmmunitionStatCount& row : subStatCount)
        if (row.grade <= grade) found = &row;
    if (found) return found->count;
    MissingRowLog::Report("TapDamgeConfig: no sub-stat count for grade " + GradeText(grade) + "; items roll none");
    return 0;
}

int32_t TapDamgeConfig::GetAmmunitionMaxLevel(Grade grade) const {
    const AmmunitionData* data = DataOf(Datas, grade);
    // The last row stands for the maximum, which holds only while levels are stored in ascending
    // order.
    if (data && !data->levels.empty()) return data->levels.back().level;
    MissingRowLog::Report("TapDamgeConfig: no levels for grade " + GradeText(grade) + "; its items stay at level 1");
    return 1;
}

const AmmunitionLevel* TapDamgeConfig::GetAmmunitionEquipData(Grade grade, int32_t level) const {
    const AmmunitionData* data = DataOf(Datas, grade);
    if (!data || data->levels.empty()) {
        MissingRowLog::Report("TapDamgeConfig: no levels for grade " + GradeText(grade) + "; no equip bonus");
        return nullptr;
    }
    for (const AmmunitionLevel& row : data->levels)
        if (row.level == level) return &row;
    // Any level without its own row ends here, a gap included: with rows 1, 2 and 5, level 3 gets
    // row 5.
    return &data->levels.back();
}

const RarityRateData* TapDamgeConfig::RateRow(int32_t level) const {
    for (const RarityRateData& row : rates)
        if (row.level == level) return &row;
    // Tested before `back()`, which is undefined on an empty vector.
    if (rates.empty()) {
        MissingRowLog::Report("TapDamgeConfig: no summon odds; summons give Common items and the level stays");
        return nullptr;
    }
    return &rates.back();
}

int32_t TapDamgeConfig::GetSummonExp(int32_t level) const {
    const RarityRateData* row = RateRow(level);
    return row ? row->exp : UNREACHABLE_EXP;
}

std::vector<int32_t> TapDamgeConfig::GetRandomListIndex(int32_t quantity, int32_t level) const {
    // Leaving before `RateRow` keeps an empty request from reporting a missing table.
    if (quantity <= 0) return {};
    return RarityRateData::DrawGradeIndices(RateRow(level), quantity);
}

const BurstData* TapDamgeConfig::GetBurstData(AmmunitionType type) const {
    for (const BurstData& row : burstDatas)
        if (row.type == type) return &row;
    MissingRowLog::Report("TapDamgeConfig: no burst row for element " + std::to_string(static_cast<int32_t>(type)));
    return nullptr;
}

const AmmunitionDisplay* TapDamgeConfig::GetAmmunitionDisplay(AmmunitionType type) const {
    for (const AmmunitionDisplay& row : displays)
        if (row.type == type) return &row;
    MissingRowLog::Report("TapDamgeConfig: no display row for element " + std::to_string(static_cast<int32_t>(type)));
    return nullptr;
}


#if defined(TIDEWAR_DEV_TOOLS)
namespace {

// A cell holding "%" loses its last character.
std::string WithoutPercentSign(std::string text) {
    if (text.find('%') != std::string::npos) text.pop_back();
    return text;
}

// A cell's text whose unit was cut off, read as a number.
float Number(const std::string& text, size_t row, size_t column) {
    float value = 0;
    // An empty cell counts as 0 rather than a failure; `row` and `column` serve only the message.
    if (!text.empty() && !NumberHelper::TryParseFloat(text, value))
        throw std::invalid_argument(SheetCells::Failure(row, column, "not a number"));
    return value;
}

}  // namespace

std::string TapDamgeConfig::LoadFromGoogleDoc(const SheetRows& rows) {
    constexpr size_t FIRST_LEVEL = 2;
    if (rows.empty()) return "the sheet has no header row";
    try {
        std::vector<AmmunitionData> built;
        // Columns go in pairs, attack then hit points: i = 2 gives id 1 and grade 0, i = 4 gives
        // id 2 and grade 1.
        for (size_t i = 2; i < rows[0].size(); i += 2) {
            AmmunitionData& item = built.emplace_back();
            item.id = static_cast<int32_t>(i / 2);
            const int32_t grade = item.id - 1;
            if (grade > static_cast<int32_t>(Grade::Exotic))
                throw std::invalid_argument(SheetCells::Failure(0, i, "past the last grade"));
            item.grade = static_cast<Grade>(grade);
            for (size_t r = FIRST_LEVEL; r < rows.size(); ++r) {
                // A blank cell skips just that level for this item, so rows below it are still
                // read.
                if (SheetCells::Text(rows, r, i).empty()) continue;
                AmmunitionLevel& level = item.levels.emplace_back();
                level.level = SheetCells::Integer(rows, r, 0);
                level.cost = SheetCells::Integer(rows, r, 1);
                level.equipEffectAtk = WithoutPercentSign(SheetCells::Text(rows, r, i));
                level.equipEffectHp = WithoutPercentSign(SheetCells::Text(rows, r, i + 1));
            }
        }
        if (built.empty()) return "the sheet's header names no item from column C";
        Datas = std::move(built);
        return "";
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
}

std::string TapDamgeConfig::LoadBurst(const SheetRows& rows) {
    constexpr size_t TYPE_ROW = 80;
    constexpr size_t DESCRIPTION_ABOVE = 14;
    const auto first = static_cast<size_t>(AmmunitionType::FireBolt);
    const auto last = static_cast<size_t>(AmmunitionType::SmokeBomb);
    // Elements index the rows directly, so this one check covers each `rows[r]` the loop reaches.
    // Indices count from 0: sheet row 82 is index 81.
    if (rows.size() <= TYPE_ROW + last) return "the sheet ends before its burst rows (rows 82 to 89)";
    try {
        std::vector<BurstData> built;
        for (size_t t = first; t <= last; ++t) {
            const size_t r = TYPE_ROW + t;
            BurstData& burst = built.emplace_back();
            burst.type = static_cast<AmmunitionType>(t);
            burst.dmgMultiply = SheetCells::Number(rows, r, 2);
            std::string gain = SheetCells::Text(rows, r, 3);
            // The last character goes whatever it is, so the cell must carry a one-character unit:
            // "15%" reads as 15. The guard is needed because `pop_back` on an empty string is
            // undefined.
            if (!gain.empty()) gain.pop_back();
            burst.energyGain = Number(gain, r, 3);
            burst.burstMultiply = SheetCells::Number(rows, r, 4);
            burst.description = SheetCells::Text(rows, r - DESCRIPTION_ABOVE, 6);
            for (int32_t g = 0; g <= static_cast<int32_t>(Grade::Exotic); ++g) {
                BurstStat& stat = burst.stats.emplace_back();
                stat.grade = static_cast<Grade>(g);
                std::string effect = SheetCells::Text(rows, r, 6 + g);
                // This looks for either character, not the pair: "30%" gives 30 and "2s" gives 2.
                // Text with neither leaves `statEffect` as constructed.
                if (effect.find_first_of("%s") != std::string::npos) {
                    effect.pop_back();
                    stat.statEffect = Number(effect, r, 6 + g);
                }
                stat.aoe = SheetCells::Number(rows, r, 13 + g);
            }
        }
        // Reached only once every element has parsed, so a bad cell leaves the previous bursts in
        // place.
        burstDatas = std::move(built);
        return "";
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
}
#endif

}  // namespace Drovik
