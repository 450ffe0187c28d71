#pragma once
#include <string>

#include "core/BigInteger.h"
#include "core/JsonFieldsFwd.h"
#include "features/equipment/ItemUpgradeData.h"

namespace Drovik {

/// A weapon's or armour's level row.
class GearUpgradeData : public ItemUpgradeData {
public:
    /// Percent the item adds while equipped (weapon to attack, armour to hit points).
    std::string equippedEffect;

    BigInteger GetEquippedEffect() const { return ReadPercent(equippedEffect); }

    DROVIK_JSON_DECLARE(GearUpgradeData)  // members listed in features/equipment/EquipmentJson.cpp
};

}  // namespace Drovik
