#pragma once
#include <cstdint>

namespace Drovik {

/// What a provision market offer is (stored as its integer). The first four are the
/// ship-building materials.
enum class ItemMarketType : int32_t {
    Steel = 0,
    Copper = 1,
    Wood = 2,
    Aluminum = 3,
    Crystal = 4,
    Hook = 5,
    Vaccum = 6,
    Net = 7,
    Silver = 8,
    Gem = 9,
    WeaponCommon = 10,
    ArmorCommon = 11,
    AircraftCommon = 12,
    WeaponUncommon = 13,
    ArmorUncommon = 14,
    AircraftUncommon = 15,
};

}  // namespace Drovik
