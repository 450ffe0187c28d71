/*
 * Looks up merge ship rows, prices and fleet upgrades, and extends the price list past its end.
 * The price look-up returns a value, since a built row lives in no table; the other look-ups
 * return pointers into the lists, valid until those lists change.
 */
#include "state/MergeShipConfig.h"

#if defined(TIDEWAR_DEV_TOOLS)
#include <stdexcept>
#endif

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
        // Multiplying before dividing leaves only one truncation: a previous cost of 1000 gives
        // 2100 to buy and 2040 to merge.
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
    // The last match wins, so the rows must ascend by count for this to find the highest step
    // reached.
    for (const UpFleetGemData& row : DataFleetGem)
        if (row.count <= count) found = &row;
    return found;
}


#if defined(TIDEWAR_DEV_TOOLS)
std::string MergeShipConfig::test(const SheetRows& rows) {
    try {
        std::vector<MergeShipCostData> built;
        for (size_t r : SheetCells::LevelRows(rows, 1, 0)) {
            MergeShipCostData& row = built.emplace_back();
            row.count = SheetCells::Integer(rows, r, 0);
            row.buy = SheetCells::Text(rows, r, 1);
            row.merge = SheetCells::Text(rows, r, 2);
        }
        if (built.empty()) return "the sheet has no price rows after its header";
        // Replaced only after the whole sheet was read, so a throw halfway leaves the old prices
        // standing.
        DataCost = std::move(built);
        return "";
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
}
#endif

}  // namespace Drovik
