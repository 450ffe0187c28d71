#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"
#include "features/equipment/GearType.h"

namespace Drovik {

/// The badge of a gear type.
class GearTypeData {
public:
    GearType type = GearType::Armor;
    /// Sprite name.
    std::string typeSpr;

    DROVIK_JSON_DECLARE(GearTypeData)  // members listed in features/equipment/EquipmentJson.cpp
};

}  // namespace Drovik
