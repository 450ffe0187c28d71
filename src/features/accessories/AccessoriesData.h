#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/JsonFieldsFwd.h"
#include "features/accessories/AccessoriesType.h"
#include "features/accessories/AccessoriesUpgradeData.h"
#include "features/equipment/ItemData.h"

namespace Drovik {

/// One of the accessories (ids 1 to 28, four per kind in kind order).
class AccessoriesData : public ItemData {
public:
    /// Effect text; "{0}" stands for the current level's `equippedEffect`.
    std::string description;
    AccessoriesType type = AccessoriesType::Gem;
    /// Template name of the object that carries the equipped effect.
    std::string prefab;
    /// Icon sprite name.
    std::string spr;
    /// One row per level, 1 to 400.
    std::vector<AccessoriesUpgradeData> levels;

    /// The first row of that level; nullptr when there is none.
    const AccessoriesUpgradeData* GetLevelData(int32_t level) const {
        for (const AccessoriesUpgradeData& row : levels)
            if (row.level == level) return &row;
        return nullptr;
    }

    DROVIK_JSON_DECLARE(AccessoriesData)  // members listed in features/accessories/AccessoriesJson.cpp
};

}  // namespace Drovik
