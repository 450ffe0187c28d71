#pragma once
#include <cstdint>

namespace Drovik {

/// The element of an ammunition item; `None` is the plain tap bullet. Stored as its integer.
enum class AmmunitionType : int32_t {
    None = 0,
    FireBolt = 1,
    WaterGun = 2,
    WindCannon = 3,
    IceShard = 4,
    ThunderShock = 5,
    RockSpike = 6,
    PlasmaRay = 7,
    SmokeBomb = 8,
};

}  // namespace Drovik
