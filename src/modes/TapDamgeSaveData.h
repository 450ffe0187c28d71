#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/BigInteger.h"
#include "core/IData.h"
#include "core/JsonFieldsFwd.h"
#include "modes/AmmunitionItem.h"

namespace Drovik {

/// The ammunition record, stored under "TAP_DAMGE_DATA": the summon level and experience, the
/// bullets and the ammunition currency, and the owned items. Items are shared: "the equipped
/// item" is an identity.
class TapDamgeSaveData : public IData {
public:
    static constexpr std::string_view TAP_DAMGE_DATA = "TAP_DAMGE_DATA";

    int32_t AmmunitionSummonLevel = 1;
    float currentAmmunitionSummonExp = 0;
    BigInteger bullet = 0;
    BigInteger ammunitionGem = 0;
    int32_t dailyAdsSummon = 1;
    /// In acquisition order.
    std::vector<std::shared_ptr<AmmunitionItem>> AmmunitionOwned;
    bool isCompleteTutorial = false;

    /// The first owned item marked equipped; without one, a new blank item (type `None`, not
    /// stored), so callers always get an item.
    std::shared_ptr<AmmunitionItem> AmmunitionEquipped() const;
    /// Whether `item` is the very object `AmmunitionEquipped` answers.
    bool IsEquip(const std::shared_ptr<AmmunitionItem>& item) const;
    /// Moves the equipped mark to `item` (found by identity among the owned items); raises
    /// "GamePlay.UP_STATS".
    void EquipAmmunition(const std::shared_ptr<AmmunitionItem>& item);
    /// Clears the equipped mark if an item has it; raises "GamePlay.UP_STATS" in every case.
    void UnequipAmmunition();
    /// One level up; the caller checks the maximum and pays the bullets. Raises
    /// "GamePlay.UP_STATS".
    void LevelUpAmmunition(const std::shared_ptr<AmmunitionItem>& item);
    /// Adds (or, negative, spends) the ammunition currency; raises "CURRENCY_CHANGE".
    void AddGem(const BigInteger& amount);
    /// Adds (or, negative, spends) bullets.
    void AddBullet(int32_t amount);
    /// Appends to the inventory; the inventory limit is the summon controls' to check.
    void AddAmmunition(const std::shared_ptr<AmmunitionItem>& item);
    /// Removes that object when it is owned.
    void RemoveAmmunition(const std::shared_ptr<AmmunitionItem>& item);

    DROVIK_JSON_DECLARE(TapDamgeSaveData)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik
