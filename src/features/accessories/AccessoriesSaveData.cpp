/*
 * Answers questions about the accessories record and makes its small edits. The slot map and the
 * owned list are separate: equipping writes only the map, upgrading only the list, and neither
 * checks the other. Lookups by id scan the owned list from the front, so the first entry with an
 * id decides.
 */
#include "features/accessories/AccessoriesSaveData.h"

#include <string>

#include "core/EventController.h"
#include "core/EventName.h"
#include "engine/Log.h"

namespace Drovik {

namespace {

// Init fills the slots from this list, so it has to name each kind once, in enum order.
constexpr AccessoriesType ALL_TYPES[] = {AccessoriesType::Gem,        AccessoriesType::Necklace, AccessoriesType::Handheld,
                                         AccessoriesType::Sunglasses, AccessoriesType::Book,     AccessoriesType::Hat,
                                         AccessoriesType::AirplaneModel};

}  // namespace

void AccessoriesSaveData::Init() {
    // A record with even one stored slot is left alone here; the controller's CheckSlots adds
    // whichever kinds are missing.
    if (!dictEquipAccessories.empty()) return;
    for (AccessoriesType type : ALL_TYPES) dictEquipAccessories.insert_or_assign(type, EMPTY_SLOT);
}

void AccessoriesSaveData::ClearEffects() {
    // Fields are grouped by type because one loop cannot hold both pointer types. A new effect
    // field belongs here too, or the value of an emptied slot would outlive KeepLoadedEffects. The
    // shell balance, purchase count and atkBonus are not effects of equipped accessories and stay
    // as they are.
    for (int32_t* field : {&critRateBonus, &critDmgBonus, &evasionBonus, &attackSpeedBonus, &evasionStealthBonus,
                           &enemySpeedDecrease, &fighterAtkSpdBonus, &mergeShipAtkBonus, &bomberAtkBonus,
                           &bossDamgeIncreaseByTime, &enemyAtkDecrease, &sailorHatBonus, &bucketHatBonus, &navyCapBonus,
                           &captainHatBonus, &helicopterModelBonus, &fighterJetBonus, &stealthBomberBonus, &uavBonus})
        *field = 0;
    for (BigInteger* field : {&hpBonus, &atkBonusAircraft, &ownedEffectDroneBonus}) *field = 0;
    atkIncreaseByHp = false;
}

void AccessoriesSaveData::AddShell(const BigInteger& amount) {
    shell += amount;
    // Raised after the balance has changed, so a listener that reads it sees the new amount.
    EventController::RaiseEvent(EventName::CURRENCY_CHANGE);
}

bool AccessoriesSaveData::IsObatinedItem(int32_t id) const {
    for (const AccessoriesEquipData& owned : listObtainedAccessories)
        if (owned.id == id) return true;
    return false;
}

bool AccessoriesSaveData::IsUnlockSlot(AccessoriesType type) const {
    for (const AccessoriesEquipData& owned : listObtainedAccessories)
        if (owned.type == type) return true;
    return false;
}

bool AccessoriesSaveData::IsEquipAccessories(int32_t id) const {
    for (const auto& [slot, equipped] : dictEquipAccessories)
        if (equipped == id) return true;
    return false;
}

int32_t AccessoriesSaveData::GetEquipAccessory(AccessoriesType type) const {
    // Uses find so that asking about a slot never adds one.
    auto it = dictEquipAccessories.find(type);
    return it == dictEquipAccessories.end() ? EMPTY_SLOT : it->second;
}

int32_t AccessoriesSaveData::GetAccessoryLevel(int32_t id) const {
    for (const AccessoriesEquipData& owned : listObtainedAccessories)
        if (owned.id == id) return owned.level;
    return 1;
}

void AccessoriesSaveData::EquipAccessory(int32_t id, AccessoriesType type) {
    dictEquipAccessories.insert_or_assign(type, id);
}

bool AccessoriesSaveData::isEmptySlot(AccessoriesType type) const { return GetEquipAccessory(type) <= 0; }

void AccessoriesSaveData::UpgradeAccessories(int32_t id) {
    // Iterates by reference, since a copy would lose the new level.
    for (AccessoriesEquipData& owned : listObtainedAccessories) {
        if (owned.id == id) {
            ++owned.level;
            return;
        }
    }
    engine::Log::Warning("AccessoriesSaveData: accessory " + std::to_string(id) + " is not owned");
}

std::vector<int32_t> AccessoriesSaveData::GetAllObtainAccessorie(AccessoriesType type) const {
    std::vector<int32_t> ids;
    for (const AccessoriesEquipData& owned : listObtainedAccessories)
        if (owned.type == type) ids.push_back(owned.id);
    return ids;
}

}  // namespace Drovik
