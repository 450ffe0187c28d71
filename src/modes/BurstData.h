#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/JsonFieldsFwd.h"
#include "features/equipment/Grade.h"
#include "modes/AmmunitionType.h"
#include "modes/BurstStat.h"

namespace Drovik {

/// The burst row of one element: the tap damage factor, the power-bar gain per tap, the splash
/// factor and one strength row per grade.
class BurstData {
public:
    AmmunitionType type = AmmunitionType::None;
    float dmgMultiply = 0;
    float energyGain = 0;
    float burstMultiply = 0;
    std::string description;
    std::vector<BurstStat> stats;

    /// Past grade 30 the last row; otherwise the first row of that grade, or nullptr.
    const BurstStat* GetBurstStat(Grade grade) const {
        if (static_cast<int32_t>(grade) > 30) return stats.empty() ? nullptr : &stats.back();
        for (const BurstStat& row : stats)
            if (row.grade == grade) return &row;
        return nullptr;
    }

    DROVIK_JSON_DECLARE(BurstData)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik
