#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ShootInfo.h"
#include "core/BaseConfig.h"
#include "core/BigInteger.h"
#include "core/JsonFieldsFwd.h"
#include "state/MergeShipCostData.h"
#include "state/MergeShipData.h"
#include "state/UpFleetGemData.h"
#if defined(TIDEWAR_DEV_TOOLS)
#include "features/SheetCells.h"
#endif

namespace Drovik {

/// The merge ships: one row per merge level, the buy and merge prices by count, the gem-paid
/// fleet-size upgrades, and the shot record every merge ship and aircraft starts from.
class MergeShipConfig : public BaseConfig {
public:
    std::vector<MergeShipData> Data;
    std::vector<MergeShipCostData> DataCost;
    std::vector<UpFleetGemData> DataFleetGem;
    std::string docURL;
    std::string docURL1;
    std::shared_ptr<ShootInfo> shootInfoDefault = std::make_shared<ShootInfo>();

    /// The first row of that merge level; nullptr when none.
    const MergeShipData* GetMergeShipData(int32_t level) const;

    /// The price row of a purchase or merge count. Past the last row a new row is built from
    /// the previous price: buy ×2.1, merge ×2.04 (truncated), written in the suffix form. A
    /// count inside the table without its row answers none.
    std::optional<MergeShipCostData> GetMergeShipCostData(int32_t count, const BigInteger& previousCost) const;

    /// The last fleet-size row whose count is at most `count`; nullptr below the first row.
    const UpFleetGemData* GetUpFleetGemData(int32_t count) const;

#if defined(TIDEWAR_DEV_TOOLS)
    /// The developer import of the price rows (the sheet at `docURL1`): after the header row,
    /// one row per filled line, A the count, B the buying price and C the merge price as
    /// written. The failure's message, or empty; on failure `DataCost` is unchanged.
    std::string test(const SheetRows& rows);
#endif

    DROVIK_JSON_DECLARE(MergeShipConfig)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
