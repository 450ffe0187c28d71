/*
 * Keeps the offers and money of the provisions record; BuyItem finds its offer through
 * GetItemMarket and charges it in place, since the list shares ownership of the offers.
 */
#include "features/provision/ProvisionSaveData.h"

#include "core/EventController.h"
#include "core/EventName.h"

namespace Drovik {

void ProvisionSaveData::AddItem(std::shared_ptr<ItemMarketSave> item) {
    if (item) lstItems.push_back(std::move(item));
}

std::shared_ptr<ItemMarketSave> ProvisionSaveData::GetItemMarket(int32_t slot) const {
    for (const auto& item : lstItems)
        if (item && item->slotId == slot) return item;
    return nullptr;
}

bool ProvisionSaveData::BuyItem(int32_t slot) {
    std::shared_ptr<ItemMarketSave> offer = GetItemMarket(slot);
    // Exact money is enough: 500 against a price of 500 leaves 0.
    if (!offer || offer->isSold || money < offer->item.price) return false;
    money -= offer->item.price;
    offer->isSold = true;
    return true;
}

void ProvisionSaveData::AddMoney(int32_t amount) {
    money += amount;
    EventController::RaiseEvent(EventName::CURRENCY_CHANGE);
}

}  // namespace Drovik
