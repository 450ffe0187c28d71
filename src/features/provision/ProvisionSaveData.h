#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/IData.h"
#include "core/JsonFieldsFwd.h"
#include "features/provision/ItemMarketSave.h"
#include "features/provision/ShipBuildingMaterialData.h"

namespace Drovik {

/// The provisions record, stored under "PROVISION_DATA_SECRET": provision money, today's
/// market and the ship-building materials.
class ProvisionSaveData : public IData {
public:
    int32_t money = 0;
    /// Today's offers, one per market slot.
    std::vector<std::shared_ptr<ItemMarketSave>> lstItems;
    ShipBuildingMaterialData materialBuildShip;
    /// Today's fund is still unclaimed.
    bool isHaveFreeMoneyDaily = true;
    bool isCompleteTutorial = false;

    /// Empties today's market.
    void Clear() { lstItems.clear(); }
    void AddItem(std::shared_ptr<ItemMarketSave> item);
    /// Adds a signed amount of provision money and raises "CURRENCY_CHANGE".
    void AddMoney(int32_t amount);
    /// The first offer of that slot, or nullptr.
    std::shared_ptr<ItemMarketSave> GetItemMarket(int32_t slot) const;
    /// Charges the slot's offer and marks it sold; false (nothing changes) for a slot without
    /// an offer, an offer already sold, or too little money. No event, no grant.
    bool BuyItem(int32_t slot);

    DROVIK_JSON_DECLARE(ProvisionSaveData)  // members listed in features/provision/ProvisionJson.cpp
};

}  // namespace Drovik
