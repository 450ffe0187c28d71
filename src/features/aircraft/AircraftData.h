#pragma once
#include <cstdint>
#include <vector>

#include "core/JsonFieldsFwd.h"
#include "features/aircraft/AircraftTags.h"
#include "features/aircraft/AircraftUpgradeData.h"
#include "features/equipment/ItemData.h"

namespace Drovik {

/// An aircraft of the catalogue: base attack speed, role tags and level rows from level 1 up.
class AircraftData : public ItemData {
public:
    float atkSpeed = 0;
    std::vector<AircraftTags> tags;
    std::vector<AircraftUpgradeData> levels;

    /// The first row of that level; nullptr when there is none.
    const AircraftUpgradeData* GetLevelData(int32_t level) const {
        for (const AircraftUpgradeData& row : levels)
            if (row.level == level) return &row;
        return nullptr;
    }

    DROVIK_JSON_DECLARE(AircraftData)  // members listed in features/aircraft/AircraftJson.cpp
};

}  // namespace Drovik
