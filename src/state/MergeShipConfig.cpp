#include "state/MergeShipConfig.h"

#include "core/NumberHelper.h"

namespace Drovik {

const MergeShipData* MergeShipConfig::GetMergeShipData(int32_t level) const {
    for (const MergeShipData& row : Data)
        if (row.level == level) return &row;
    return nullptr;
}

std::optional<MergeShipCostData> MergeShipConfig::GetMergeShipCostData(int32_t count,
                                                                       const BigInteger& previousCost) const {
    // An empty table builds every row: prices still rise, and nothing fails on it.
    if (DataCost.empty() || DataCost.back().count < count) {
        MergeShipCostData built;
        built.count = count;
        built.buy = NumberHelper::ToStringValue(previousCost * 21 / 10);
        built.merge = NumberHelper::ToStringValue(previousCost * 204 / 100);
        return built;
    }
    for (const MergeShipCostData& row : DataCost)
        if (row.count == count) return row;
    return std::nullopt;
}

const UpFleetGemData* MergeShipConfig::GetUpFleetGemData(int32_t count) const {
    const UpFleetGemData* found = nullptr;
    for (const UpFleetGemData& row : DataFleetGem)
        if (row.count <= count) found = &row;
    return found;
}

}  // namespace Drovik
