#pragma once
#include <cstdint>

namespace Drovik {

/// What a mastery node raises (stored as its integer).
enum class MasteryType : int32_t {
    AtkBonus = 0,
    SilverBonus = 1,
    AircraftSpdBonus = 2,
    AdmiralExpBonus = 3,
    HpBonus = 4,
    HpRecoveryBonus = 5,
    OfflineSilverBonus = 6,
    BossLimitTimeBonus = 7,
    AtkSpdBonus = 8,
    MergeShipSpdBonus = 9,
    MergeShipAtkBonus = 10,
    EvasionBonus = 11,
};

}  // namespace Drovik
