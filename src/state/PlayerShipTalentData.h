#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"
#include "state/ShipTalent.h"

namespace Drovik {

/// A talent of a player ship: applies once the ship's level is at least `level`.
class PlayerShipTalentData {
public:
    int32_t level = 0;
    ShipTalent talent = ShipTalent::Hp;
    /// The bonus in percent.
    float amount = 0;

    DROVIK_JSON_DECLARE(PlayerShipTalentData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
