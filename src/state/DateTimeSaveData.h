#pragma once
#include <cstdint>
#include <string_view>

#include "core/IData.h"
#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// The day clock's record, stored under "TIME_SECRET": the day of the last daily reset, when
/// the player last left, and the speed booster. Date-times are local calendar ticks (100 ns
/// since year 1, engine/Clock.h).
class DateTimeSaveData : public IData {
public:
    static constexpr std::string_view TIME_SECRET = "TIME_SECRET";
    /// Offline minutes count up to 12 hours.
    static constexpr int32_t MAX_OFFLINE_MINUTES = 720;

    /// The local date of the last daily reset; year 1 (0) before the first one.
    int64_t saveData = 0;
    /// When the game was last paused or closed.
    int64_t timeQuitGame = LocalNow();
    /// Seconds left on the speed booster.
    float timeRemainX2 = 0;
    /// The time scale outside special slow-downs: 1, or 1.5 while the booster runs.
    float gameCurrentSpeed = 1;
    bool isX2Speed = false;
    /// The booster has been started at least once.
    bool isActivedX2Time = false;
    /// No loss today has yet shown the lose screen's purchase suggestion.
    bool isLoseFirstTime = true;

    /// Today's local calendar day differs from that of the last reset.
    bool IsNewDate() const;
    void SaveNewDate();
    /// Whole minutes since `timeQuitGame`, truncated toward zero, at most 720; negative while
    /// the clock stands behind it.
    int32_t GetTimeOffline() const;
    /// Whole seconds since `timeQuitGame`, truncated toward zero, without a cap.
    int32_t GetTimeOfflineUnlimit() const;

    /// The running world's local calendar ticks; 0 without a world.
    static int64_t LocalNow();

    DROVIK_JSON_DECLARE(DateTimeSaveData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
