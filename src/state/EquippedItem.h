#pragma once
#include <cstdint>
#include <vector>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// What the player has equipped: weapon, armour, flagship and the aircraft deck.
class EquippedItem {
public:
    static constexpr int32_t NONE = -1;
    static constexpr int32_t AIRCRAFT_SLOTS = 5;

    int32_t weaponId = NONE;
    int32_t armorId = NONE;
    /// The player ship in use as the main ship.
    int32_t shipId = 1;
    /// One aircraft id per deck position (`NONE` for an empty one); five entries once the
    /// record is completed.
    std::vector<int32_t> aircrafts;
    /// Aircraft slots unlocked so far, 0 to 5.
    int32_t airCraftSlot = 0;

    DROVIK_JSON_DECLARE(EquippedItem)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
