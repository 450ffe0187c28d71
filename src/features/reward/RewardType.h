#pragma once
#include <cstdint>

namespace Drovik {

/// What a feature pays. The values are stored in tables and save records.
enum class RewardType : int32_t {
    Gem = 0,
    BossKey = 1,
    CrystalKey = 2,
    Crystal = 3,
    Gold = 4,
    Tool = 5,
    Gear = 6,
    GoldResearch = 7,
    Hook = 8,
    TraitPoint = 9,
    Net = 10,
    Vaccum = 11,
    Money = 12,
    Shell = 13,
    Sphere = 14,
    Bullet = 15,
};

}  // namespace Drovik
