#pragma once
#include <cstdint>

namespace Drovik {

/// The main ship's stat rows of the upgrade table (stored as their integer).
enum class TypeUpgrade : int32_t {
    Atk = 0,
    HP = 1,
    HPRecovery = 2,
    AtkSpeed = 3,
    CritChance = 4,
    CritDamage = 5,
};

}  // namespace Drovik
