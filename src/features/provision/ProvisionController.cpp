#include "features/provision/ProvisionController.h"

#include "core/Pool.h"
#include "engine/Log.h"
#include "features/FeatureRecord.h"

namespace Drovik {

void ProvisionController::BehaviourAwake() {
    provisionSaveData = FeatureRecord::Load<ProvisionSaveData>(PROVISION_DATA_SECRET);
    if (provisionConfig)
        Pool::Set(provisionConfig);
    else
        engine::Log::Error("ProvisionController: no provisions table set; the market stays empty");
}

void ProvisionController::CreateMarketItems() {
    if (!provisionSaveData) return;
    provisionSaveData->Clear();
    if (!provisionConfig) return;
    for (const SlotProvisionMarketData& slot : provisionConfig->slotMarketDatas) {
        std::optional<ItemProvisionMarket> offer = slot.GetItem();
        if (!offer) {
            engine::Log::Warning("ProvisionConfig: market slot " + std::to_string(slot.slotId) +
                                 " has no candidates; it shows no offer");
            continue;
        }
        auto item = std::make_shared<ItemMarketSave>();
        item->slotId = slot.slotId;
        item->isSold = false;
        item->item = *offer;
        provisionSaveData->AddItem(std::move(item));
    }
}

void ProvisionController::InitMarket() {
    if (provisionSaveData && provisionSaveData->lstItems.empty()) CreateMarketItems();
}

}  // namespace Drovik
