/*
 * Compares the world's local clock with two stored tick stamps, one for the last daily reset and
 * one for the last exit, to answer whether a new day has begun and how long the player was away.
 */
#include "state/DateTimeSaveData.h"

#include <algorithm>
#include <limits>

#include "core/TimeSpan.h"
#include "engine/Clock.h"
#include "engine/World.h"

namespace Drovik {

namespace {

// Ticks count from a local midnight, so equal day numbers are equal day, month and year.
int64_t DayNumber(int64_t ticks) {
    const int64_t day = TimeSpan::TICKS_PER_DAY;
    // Division alone truncates toward zero, so negative ticks are shifted first to round down: -1
    // tick is day -1, not day 0.
    return ticks >= 0 ? ticks / day : (ticks - day + 1) / day;
}

int32_t Clamp32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

int64_t DateTimeSaveData::LocalNow() {
    engine::World* world = engine::World::Current();
    return world ? world->clock().LocalTicks() : 0;
}

// Any difference counts, so a clock set back to an earlier day also reads as a new date.
bool DateTimeSaveData::IsNewDate() const { return DayNumber(LocalNow()) != DayNumber(saveData); }

void DateTimeSaveData::SaveNewDate() { saveData = LocalNow(); }

int32_t DateTimeSaveData::GetTimeOffline() const {
    const int64_t minutes = (LocalNow() - timeQuitGame) / TimeSpan::TICKS_PER_MINUTE;
    // Only the top is capped: 780 minutes become 720, while -5 passes through.
    return Clamp32(std::min<int64_t>(minutes, MAX_OFFLINE_MINUTES));
}

int32_t DateTimeSaveData::GetTimeOfflineUnlimit() const {
    return Clamp32((LocalNow() - timeQuitGame) / TimeSpan::TICKS_PER_SECOND);
}

}  // namespace Drovik
