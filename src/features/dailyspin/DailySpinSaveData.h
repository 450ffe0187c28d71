#pragma once
#include <cstdint>

#include "core/IData.h"
#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// The daily wheel's turns left today, stored under "DAILY_SPIN_SECRET".
class DailySpinSaveData : public IData {
public:
    static constexpr int32_t FREE_SPINS_DAILY = 1;
    static constexpr int32_t REWARD_SPINS_DAILY = 4;

    /// Kept with the record at its default (ticks 0, the minimum date); the day change comes
    /// from the day clock.
    int64_t saveData = 0;
    int32_t spinTimeFree = FREE_SPINS_DAILY;
    /// Turns after a rewarded advertisement.
    int32_t spinTimeReward = REWARD_SPINS_DAILY;

    /// The daily reset: the counts are set, not added to.
    void ResetSpin() {
        spinTimeFree = FREE_SPINS_DAILY;
        spinTimeReward = REWARD_SPINS_DAILY;
    }

    DROVIK_JSON_DECLARE(DailySpinSaveData)  // members listed in features/dailyspin/DailySpinJson.cpp
};

}  // namespace Drovik
