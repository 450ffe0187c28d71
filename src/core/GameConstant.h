#pragma once
#include <cstdint>

namespace Drovik {

/// Shared limits of items, ships and stock.
struct GameConstant {
    /// Highest level of a gear or aircraft item.
    static constexpr int32_t MAX_LEVEL_ITEM = 100;
    /// Highest player-ship level.
    static constexpr int32_t MAX_LEVEL_SHIP = 100;
    /// Items one fusion consumes.
    static constexpr int32_t NUM_FUSE_ITEM = 5;
    static constexpr int32_t MAX_ID_GEAR = 30;
    static constexpr int32_t MAX_ID_AIRCRAFT = 41;
    static constexpr int32_t MAX_LEVEL_ACCESSORIES = 400;
    /// Capacity of the owned-ammunition list.
    static constexpr int32_t MAX_AMMUNITION_SLOT = 150;
    /// Highest item grade (Exotic, the seventh counted from Common at 0).
    static constexpr int32_t MAX_GRADE = 6;
};

}  // namespace Drovik
