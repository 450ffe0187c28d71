#pragma once
#include <cstdint>

namespace Drovik {

/// The kinds of bonus a player ship's talents give (stored as their integer).
enum class ShipTalent : int32_t {
    Hp = 0,
    Gold = 1,
    Atk = 2,
    CritDamge = 3,
};

}  // namespace Drovik
