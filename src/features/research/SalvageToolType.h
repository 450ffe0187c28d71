#pragma once
#include <cstdint>

namespace Drovik {

/// The salvage mode's launch tools (stored as their integer).
enum class SalvageToolType : int32_t {
    Hook = 0,
    Nest = 1,
    Vacuum = 2,
};

}  // namespace Drovik
