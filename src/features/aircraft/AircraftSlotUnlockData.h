#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// What opens one aircraft slot.
class AircraftSlotUnlockData {
public:
    /// The slot index (0 to 4), the look-up key.
    int32_t slot = 0;
    /// The game level the unlock check requires.
    int32_t id = 0;
    /// The game level printed in the slot's lock text.
    int32_t level = 0;
    /// The wave stage the unlock check requires (also printed).
    int32_t stage = 0;
    /// The quest number the unlock check requires; 0 when the slot does not wait for a quest.
    int32_t mission = 0;

    bool isByMission() const { return mission != 0; }
    bool isByLevel() const { return level != 0; }

    DROVIK_JSON_DECLARE(AircraftSlotUnlockData)  // members listed in features/aircraft/AircraftJson.cpp
};

}  // namespace Drovik
