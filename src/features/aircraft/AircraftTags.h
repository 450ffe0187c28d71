#pragma once
#include <cstdint>

namespace Drovik {

/// Role tags of an aircraft; one aircraft may carry several. Stored as integers.
enum class AircraftTags : int32_t {
    None = 0,
    Fighter = 1,
    Helicopter = 2,
    Bomber = 3,
    Stealth = 4,
    Attack = 5,
    Transport = 6,
    Patrol = 7,
    Drone = 8,
};

}  // namespace Drovik
