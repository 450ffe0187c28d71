#pragma once
#include <cstdint>

namespace Drovik {

/// Which gear list an item belongs to. In a summon result `None` marks an aircraft.
enum class GearType : int32_t {
    Armor = 0,
    Weapon = 1,
    None = 2,
};

}  // namespace Drovik
