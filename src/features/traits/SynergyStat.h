#pragma once
#include <cstdint>

namespace Drovik {

/// The stat label of a synergy threshold (stored as its integer).
enum class SynergyStat : int32_t {
    Eva = 0,
    HpRecovery = 1,
    Atk = 2,
    CritDmg = 3,
    Hp = 4,
};

}  // namespace Drovik
