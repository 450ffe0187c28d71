#pragma once
#include <cstdint>

namespace Drovik {

/// Which summon a result list, popup or counter belongs to.
enum class SummonType : int32_t {
    Gear = 0,
    Aircraft = 1,
};

}  // namespace Drovik
