#include "state/MasteryBonusSum.h"

#include <memory>
#include <string>

#include "core/NumberHelper.h"
#include "core/Pool.h"
#include "features/mastery/MasteryConfig.h"
#include "features/mastery/MasterySaveData.h"
#include "state/MissingRowLog.h"

namespace Drovik {

namespace {

template <class T, class Read>
T Sum(MasteryType type, T total, Read read) {
    // The mastery controller publishes both when it wakes.
    std::shared_ptr<MasteryConfig> table = Pool::Get<MasteryConfig>();
    std::shared_ptr<MasterySaveData> record = Pool::Get<MasterySaveData>();
    for (const MasteryData& listed : table->datas) {
        if (listed.type != type) continue;
        const MasteryData* node = table->GetNodeData(listed.id);
        const int32_t level = record->GetLevelMasteryNode(listed.id);
        if (!node || level <= 0) continue;
        if (const MasteryBonusData* row = node->GetLevelData(level)) {
            total = total + read(row->bonus);
        } else {
            MissingRowLog::Report("Mastery: node " + std::to_string(listed.id) + " has no bonus row for level " +
                                  std::to_string(level) + "; it adds nothing");
        }
    }
    return total;
}

}  // namespace

float MasteryBonusSum::SumFloat(MasteryType type) {
    return Sum(type, 0.0f, [](const std::string& text) { return NumberHelper::ToFloat(text); });
}

int32_t MasteryBonusSum::SumInt(MasteryType type) {
    return Sum(type, int32_t{0}, [](const std::string& text) { return NumberHelper::ToInt(text); });
}

BigInteger MasteryBonusSum::SumBig(MasteryType type) {
    return Sum(type, BigInteger(0), [](const std::string& text) { return NumberHelper::ToBigInt(text); });
}

}  // namespace Drovik
