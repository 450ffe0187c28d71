#pragma once
#include <cstdint>
#include <string>

#include "core/JsonFieldsFwd.h"
#include "state/ShipGrade.h"

namespace Drovik {

/// A ship-building recipe: the player ship built and the materials it needs.
class ShipBuildingData {
public:
    /// The player ship's id.
    int32_t id = 0;
    /// As authored; the building code reads the grade from the player-ship table.
    ShipGrade grade = ShipGrade::A;
    /// Sprite name of the carousel icon.
    std::string shipSpr;
    int32_t steel = 0;
    int32_t copper = 0;
    int32_t wood = 0;
    int32_t aluminum = 0;

    DROVIK_JSON_DECLARE(ShipBuildingData)  // members listed in features/provision/ProvisionJson.cpp
};

}  // namespace Drovik
