/*
 * Runs the provisions market, the daily fund and ship building on one saved record, with offers
 * and fund rows taken from the table. `BehaviourAwake` has to load the record before
 * `BehaviourStart`, which rolls offers only into an empty market. Claiming and building first test
 * their conditions and then change the record, so a refusal leaves it as it was.
 */
#include "features/provision/ProvisionController.h"

#include "core/Pool.h"
#include "engine/Log.h"
#include "features/FeatureRecord.h"
#include "state/BattleSaveData.h"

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
    // Old offers go before the table is tested, so without a table the market ends up empty
    // instead of keeping stale offers.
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
        // The record holds its own copy of the offer, so a later change to the table doesn't alter
        // the market already rolled.
        item->item = *offer;
        provisionSaveData->AddItem(std::move(item));
    }
}

void ProvisionController::InitMarket() {
    // Offers loaded with the record prevent a new roll, even when all are marked sold, so a
    // restart keeps the same market.
    if (provisionSaveData && provisionSaveData->lstItems.empty()) CreateMarketItems();
}

std::optional<ProvisionDailyMoney> ProvisionController::GetMoneyDailyData() const {
    if (!provisionConfig) return std::nullopt;
    // The number of map entries picks the fund row, whatever each entry holds.
    const auto owned = static_cast<int32_t>(BattleData()->dictPlayerShip.size());
    return provisionConfig->GetProvisionMoneyData(owned);
}

int32_t ProvisionController::GetMoneyDaily() const {
    std::optional<ProvisionDailyMoney> row = GetMoneyDailyData();
    return row ? row->dailyMoney : 0;
}

bool ProvisionController::CanClaimMoneyDaily() const {
    if (!provisionSaveData || !provisionSaveData->isHaveFreeMoneyDaily) return false;
    std::optional<ProvisionDailyMoney> row = GetMoneyDailyData();
    // Only the money held before the claim is compared: with 190 held, a cap of 200 and a fund of
    // 50, the claim is allowed.
    return row && provisionSaveData->money < row->moneyLimit;
}

bool ProvisionController::ClaimMoneyDaily() {
    if (!CanClaimMoneyDaily()) return false;
    // Once this is false, another claim is refused until the flag is set again.
    provisionSaveData->isHaveFreeMoneyDaily = false;
    provisionSaveData->AddMoney(GetMoneyDaily());
    return true;
}

bool ProvisionController::OnBuyItem(int32_t slot) { return provisionSaveData && provisionSaveData->BuyItem(slot); }

bool ProvisionController::HasMaterials(const ShipBuildingData& recipe) const {
    if (!provisionSaveData) return false;
    const ShipBuildingMaterialData& owned = provisionSaveData->materialBuildShip;
    return owned.wood >= recipe.wood && owned.steel >= recipe.steel && owned.copper >= recipe.copper &&
           owned.aluminum >= recipe.aluminum;
}

bool ProvisionController::BuildShip(const ShipBuildingData& recipe) {
    if (!HasMaterials(recipe)) {
        engine::Log::Warning("ProvisionController: too few materials to build ship " + std::to_string(recipe.id));
        return false;
    }
    BattleData()->UnlockShip(recipe.id, 1);
    // The material test has passed, which also means that the record isn't null here.
    ShipBuildingMaterialData& owned = provisionSaveData->materialBuildShip;
    owned.AddWood(-recipe.wood);
    owned.AddSteel(-recipe.steel);
    owned.AddCopper(-recipe.copper);
    owned.AddAluminum(-recipe.aluminum);
    return true;
}

}  // namespace Drovik
