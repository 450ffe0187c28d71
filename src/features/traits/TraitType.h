#pragma once
#include <cstdint>

namespace Drovik {

/// The stat a trait card raises (stored as its integer).
enum class TraitType : int32_t {
    Atk = 0,
    AtkSpd = 1,
    WeaponDmg = 2,
    MaxHp = 3,
    AircraftAtk = 4,
    MergeShipAtk = 5,
    SilverAcquisition = 6,
    CritChance = 7,
    CritDmg = 8,
};

}  // namespace Drovik
