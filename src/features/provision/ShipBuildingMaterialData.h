#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// The ship-building materials the player owns.
class ShipBuildingMaterialData {
public:
    int32_t wood = 0;
    int32_t steel = 0;
    int32_t copper = 0;
    int32_t aluminum = 0;

    // Signed amounts: negative to spend.
    void AddWood(int32_t amount) { wood += amount; }
    void AddSteel(int32_t amount) { steel += amount; }
    void AddCopper(int32_t amount) { copper += amount; }
    void AddAluminum(int32_t amount) { aluminum += amount; }

    DROVIK_JSON_DECLARE(ShipBuildingMaterialData)  // members listed in features/provision/ProvisionJson.cpp
};

}  // namespace Drovik
