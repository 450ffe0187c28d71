#pragma once
#include <cstdint>
#include <string>

#include "core/JsonFieldsFwd.h"
#include "features/equipment/Grade.h"

namespace Drovik {

/// A catalogue item: its id inside its own list (weapons, armours, aircraft and accessories
/// number separately), its grade and display name.
class ItemData {
public:
    int32_t id = 0;
    Grade grade = Grade::Common;
    std::string name;

    DROVIK_JSON_DECLARE(ItemData)  // members listed in features/equipment/EquipmentJson.cpp
};

}  // namespace Drovik
