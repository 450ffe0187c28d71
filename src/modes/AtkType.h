#pragma once
#include <cstdint>

namespace Drovik {

/// How an enemy attacks; chooses its template (stored as its integer).
enum class AtkType : int32_t {
    Melee = 0,
    Range = 1,
};

}  // namespace Drovik
