#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/BigInteger.h"
#include "core/IData.h"
#include "core/JsonFieldsFwd.h"
#include "core/OrderedMap.h"
#include "features/accessories/AccessoriesEquipData.h"
#include "features/accessories/AccessoriesType.h"

namespace Drovik {

/// The accessories record: the equipped id per slot, the owned accessories with their levels,
/// the shell balance, the purchase count, and the effect fields that the equipped accessories
/// write and the stats and battle read. Stored under "ACCESSORIES_SAVE_DATA".
class AccessoriesSaveData : public IData {
public:
    static constexpr std::string_view ACCESSORIES_SAVE_DATA = "ACCESSORIES_SAVE_DATA";
    /// The id of an empty slot.
    static constexpr int32_t EMPTY_SLOT = -1;

    OrderedMap<AccessoriesType, int32_t> dictEquipAccessories;
    /// In the order obtained.
    std::vector<AccessoriesEquipData> listObtainedAccessories;
    /// Kept with the record; nothing changes or reads it.
    BigInteger atkBonus = 0;
    /// The number of the next purchase step (purchases made + 1).
    int32_t unlockCount = 1;
    BigInteger shell = 0;
    bool isCompletedAccessoriesTutorial = false;
    // Effect fields: percent or points, 0 while no equipped accessory sets them. Stored, so the
    // stat effects hold from the first frame after a restart.
    int32_t critRateBonus = 0;
    int32_t critDmgBonus = 0;
    int32_t evasionBonus = 0;
    int32_t attackSpeedBonus = 0;
    BigInteger hpBonus = 0;
    int32_t evasionStealthBonus = 0;
    BigInteger atkBonusAircraft = 0;
    /// Percent taken off enemy and boss attack speed.
    int32_t enemySpeedDecrease = 0;
    int32_t fighterAtkSpdBonus = 0;
    int32_t mergeShipAtkBonus = 0;
    int32_t bomberAtkBonus = 0;
    BigInteger ownedEffectDroneBonus = 0;
    int32_t bossDamgeIncreaseByTime = 0;
    bool atkIncreaseByHp = false;
    /// Percent taken off enemy and boss attack, and off a rammer's damage.
    int32_t enemyAtkDecrease = 0;
    int32_t sailorHatBonus = 0;
    int32_t bucketHatBonus = 0;
    int32_t navyCapBonus = 0;
    int32_t captainHatBonus = 0;
    int32_t helicopterModelBonus = 0;
    int32_t fighterJetBonus = 0;
    int32_t stealthBomberBonus = 0;
    int32_t uavBonus = 0;

    /// Fills every slot, in kind order, with an empty id when no slot is stored yet.
    void Init();
    /// Every effect field back to its neutral value (0 or false).
    void ClearEffects();
    /// Adds shells (negative to spend; the caller checks the balance); raises "CURRENCY_CHANGE".
    void AddShell(const BigInteger& amount);
    bool IsObatinedItem(int32_t id) const;
    /// The slot of that kind is open: an owned accessory is of that kind.
    bool IsUnlockSlot(AccessoriesType type) const;
    /// Some slot holds that id.
    bool IsEquipAccessories(int32_t id) const;
    /// The id in that slot; -1 when it is empty or not stored.
    int32_t GetEquipAccessory(AccessoriesType type) const;
    /// The level of the first owned entry with that id; 1 when not owned.
    int32_t GetAccessoryLevel(int32_t id) const;
    /// Writes the id into the slot; nothing else.
    void EquipAccessory(int32_t id, AccessoriesType type);
    /// The slot holds 0 or below (or is not stored).
    bool isEmptySlot(AccessoriesType type) const;
    /// One level up for an owned accessory (no cap here: callers stop at the maximum); an id
    /// not owned is logged and changes nothing.
    void UpgradeAccessories(int32_t id);
    /// The owned ids of that kind, in obtained order.
    std::vector<int32_t> GetAllObtainAccessorie(AccessoriesType type) const;

    DROVIK_JSON_DECLARE(AccessoriesSaveData)  // members listed in features/accessories/AccessoriesJson.cpp
};

}  // namespace Drovik
