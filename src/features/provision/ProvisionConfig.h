#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "features/provision/ItemProvisionMarketSprite.h"
#include "features/provision/ProvisionDailyMoney.h"
#include "features/provision/ShipBuildingData.h"
#include "features/provision/SlotProvisionMarketData.h"

namespace Drovik {

/// Ship building and the provisions market: the recipes, the market slots with their
/// candidate offers, the offer icons and the daily fund by number of owned ships.
class ProvisionConfig : public BaseConfig {
public:
    static constexpr int32_t MONEY_PER_EXTRA_SHIP = 20;
    static constexpr int32_t LIMIT_PER_EXTRA_SHIP = 30;

    std::vector<ShipBuildingData> shipBuildings;
    /// One per market slot, in display order.
    std::vector<SlotProvisionMarketData> slotMarketDatas;
    std::vector<ItemProvisionMarketSprite> itemSpriteData;
    /// The daily fund by number of owned ships, ascending, one row per count from 1.
    std::vector<ProvisionDailyMoney> moneyData;

    /// The fund row for `ownedShip` ships. Past the last row: 20 more money and 30 more cap per
    /// ship beyond it. Otherwise the row for exactly that count; a count without its own row
    /// reads the nearest lower row, or the first row (logged). None only for an empty table.
    std::optional<ProvisionDailyMoney> GetProvisionMoneyData(int32_t ownedShip) const;
    /// The sprite name of the first icon row of that kind; empty when none.
    std::string GetItemMarketSprite(ItemMarketType type) const;

    DROVIK_JSON_DECLARE(ProvisionConfig)  // members listed in features/provision/ProvisionJson.cpp
};

}  // namespace Drovik
