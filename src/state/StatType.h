#pragma once
#include <cstdint>

namespace Drovik {

/// The main ship's stats, numbered as the saves and tables store them.
enum class StatType : int32_t {
    Atk = 0,
    Hp = 1,
    CritRate = 2,
    CritDmg = 3,
    AtkSpd = 4,
    HpRecover = 5,
    IncomeBonus = 6,
};

}  // namespace Drovik
