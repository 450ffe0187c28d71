#pragma once
#include <cstdint>

#include "features/equipment/GearType.h"
#include "features/shop/SummonType.h"

namespace Drovik {

/// One summoned item: its catalogue id, its gear list (`None` for an aircraft) and its summon.
struct ItemSummonData {
    int32_t id = 0;
    GearType type = GearType::None;
    SummonType typeSum = SummonType::Gear;

    bool operator==(const ItemSummonData&) const = default;
};

}  // namespace Drovik
