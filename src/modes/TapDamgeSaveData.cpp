/*
 * Edits the ammunition record in memory and announces the edits that others react to. Equipment
 * and level changes raise one event and currency changes another, while bullets and inventory
 * edits raise none. The equipped mark lives on the items themselves.
 */
#include "modes/TapDamgeSaveData.h"

#include <algorithm>

#include "core/EventController.h"
#include "core/EventName.h"

namespace Drovik {

std::shared_ptr<AmmunitionItem> TapDamgeSaveData::AmmunitionEquipped() const {
    for (const auto& item : AmmunitionOwned)
        if (item && item->isEquip) return item;
    return std::make_shared<AmmunitionItem>();
}

bool TapDamgeSaveData::IsEquip(const std::shared_ptr<AmmunitionItem>& item) const {
    return item && item == AmmunitionEquipped();
}

void TapDamgeSaveData::EquipAmmunition(const std::shared_ptr<AmmunitionItem>& item) {
    for (const auto& owned : AmmunitionOwned)
        if (owned) owned->isEquip = owned == item;
    EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS);
}

void TapDamgeSaveData::UnequipAmmunition() {
    std::shared_ptr<AmmunitionItem> equipped = AmmunitionEquipped();
    // With nothing equipped this writes to a throwaway blank item, so no null check is needed.
    equipped->isEquip = false;
    EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS);
}

void TapDamgeSaveData::LevelUpAmmunition(const std::shared_ptr<AmmunitionItem>& item) {
    if (item) item->level += 1;
    EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS);
}

void TapDamgeSaveData::AddGem(const BigInteger& amount) {
    ammunitionGem += amount;
    EventController::RaiseEvent(EventName::CURRENCY_CHANGE);
}

void TapDamgeSaveData::AddBullet(int32_t amount) { bullet += amount; }

void TapDamgeSaveData::AddAmmunition(const std::shared_ptr<AmmunitionItem>& item) {
    if (item) AmmunitionOwned.push_back(item);
}

void TapDamgeSaveData::RemoveAmmunition(const std::shared_ptr<AmmunitionItem>& item) {
    auto it = std::find(AmmunitionOwned.begin(), AmmunitionOwned.end(), item);
    // Erasing at `end()` is undefined, hence the test.
    if (it != AmmunitionOwned.end()) AmmunitionOwned.erase(it);
}

}  // namespace Drovik
