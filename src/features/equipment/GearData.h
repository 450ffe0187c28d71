#pragma once
#include <cstdint>
#include <vector>

#include "core/JsonFieldsFwd.h"
#include "features/equipment/GearUpgradeData.h"
#include "features/equipment/ItemData.h"

namespace Drovik {

/// A weapon or armour of the gear catalogue, with its level rows from level 1 up.
class GearData : public ItemData {
public:
    std::vector<GearUpgradeData> levels;

    /// The first row of that level; nullptr when there is none (the item's maximum is below).
    const GearUpgradeData* GetLevelData(int32_t level) const {
        for (const GearUpgradeData& row : levels)
            if (row.level == level) return &row;
        return nullptr;
    }

    DROVIK_JSON_DECLARE(GearData)  // members listed in features/equipment/EquipmentJson.cpp
};

}  // namespace Drovik
