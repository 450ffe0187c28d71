#pragma once
#include <cstdint>

namespace Drovik {

/// What a research node raises (stored as its integer).
enum class ResearchType : int32_t {
    Atk = 0,
    Hp = 1,
    Gold = 2,
    HookLimit = 3,
    HookCharge = 4,
    ResearchSpeed = 5,
};

}  // namespace Drovik
