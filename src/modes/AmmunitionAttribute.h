#pragma once
#include <cstdint>

namespace Drovik {

/// The sub-stat kinds an ammunition item rolls. Stored as its integer.
enum class AmmunitionAttribute : int32_t {
    Atk = 0,
    BossDmg = 1,
    AircraftDmg = 2,
    CritDmg = 3,
    SilverObtain = 4,
    Hp = 5,
    MiniDmg = 6,
    Evasion = 7,
    AircraftFlySpd = 8,
    CritRate = 9,
    Aspd = 10,
    AmmunitionDmg = 11,
};

}  // namespace Drovik
