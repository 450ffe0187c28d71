#include "modes/TapDamgeConfig.h"

#include "state/MissingRowLog.h"

namespace Drovik {

namespace {

std::string GradeText(Grade grade) { return std::to_string(static_cast<int32_t>(grade)); }

const AmmunitionData* DataOf(const std::vector<AmmunitionData>& datas, Grade grade) {
    for (const AmmunitionData& row : datas)
        if (row.grade == grade) return &row;
    return nullptr;
}

}  // namespace

float TapDamgeConfig::GetAmmunitionSubStat(AmmunitionAttribute att, int32_t level) const {
    for (const AmmunitionStat& row : Stats)
        if (row.type == att) return row.baseVal + row.valPerLevel * static_cast<float>(level - 1);
    MissingRowLog::Report("TapDamgeConfig: no sub-stat row for kind " + std::to_string(static_cast<int32_t>(att)) +
                          "; it adds nothing");
    return 0;
}

int32_t TapDamgeConfig::GetSubStatCount(Grade grade) const {
    const AmmunitionStatCount* found = nullptr;
    for (const AmmunitionStatCount& row : subStatCount)
        if (row.grade <= grade) found = &row;
    if (found) return found->count;
    MissingRowLog::Report("TapDamgeConfig: no sub-stat count for grade " + GradeText(grade) + "; items roll none");
    return 0;
}

int32_t TapDamgeConfig::GetAmmunitionMaxLevel(Grade grade) const {
    const AmmunitionData* data = DataOf(Datas, grade);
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
    return &data->levels.back();
}

const RarityRateData* TapDamgeConfig::RateRow(int32_t level) const {
    for (const RarityRateData& row : rates)
        if (row.level == level) return &row;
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

}  // namespace Drovik
