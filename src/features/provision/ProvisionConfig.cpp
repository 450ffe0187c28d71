/*
 * Works out the daily fund for a ship count from an exact row, by extending the last row, or from
 * a lower row when the table has a gap. It also finds offer icons by kind.
 */
#include "features/provision/ProvisionConfig.h"

#include "engine/Log.h"

namespace Drovik {

std::optional<ProvisionDailyMoney> ProvisionConfig::GetProvisionMoneyData(int32_t ownedShip) const {
    // Looking at the last row alone relies on the rows ascending by ship count.
    if (!moneyData.empty() && moneyData.back().ownedShip < ownedShip) {
        const ProvisionDailyMoney& last = moneyData.back();
        const int32_t extra = ownedShip - last.ownedShip;
        ProvisionDailyMoney built;
        built.ownedShip = ownedShip;
        // If the last row has 10 ships and 200 money, 13 ships give 200 + 20 * 3 = 260.
        built.dailyMoney = last.dailyMoney + MONEY_PER_EXTRA_SHIP * extra;
        built.moneyLimit = last.moneyLimit + LIMIT_PER_EXTRA_SHIP * extra;
        return built;
    }
    if (moneyData.empty()) {
        engine::Log::Warning("ProvisionConfig: no daily fund rows; the fund pays nothing");
        return std::nullopt;
    }
    const ProvisionDailyMoney* lower = nullptr;
    for (const ProvisionDailyMoney& row : moneyData) {
        if (row.ownedShip == ownedShip) return row;
        if (row.ownedShip < ownedShip && (!lower || row.ownedShip > lower->ownedShip)) lower = &row;
    }
    engine::Log::Warning("ProvisionConfig: no daily fund row for " + std::to_string(ownedShip) +
                         " owned ships; the nearest lower row is read");
    // `lower` is null when the count is below every row, such as 0 ships in a table that starts at
    // 1.
    return lower ? *lower : moneyData.front();
}

std::string ProvisionConfig::GetItemMarketSprite(ItemMarketType type) const {
    for (const ItemProvisionMarketSprite& row : itemSpriteData)
        if (row.type == type) return row.spr;
    return {};
}

}  // namespace Drovik
