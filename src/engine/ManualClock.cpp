/*
 * Keeps UTC in whole ticks and gets local time by adding the stored offset. Advance moves real
 * time and calendar together; SetNow and AdvanceCalendar leave real time alone.
 */
#include "engine/ManualClock.h"

#include <cmath>

namespace engine {

// 2026-01-01 12:00:00 UTC = Unix 1767268800.
ManualClock::ManualClock() : m_utcTicks(UNIX_EPOCH_TICKS + 1767268800LL * TICKS_PER_SECOND) {}

void ManualClock::Advance(double seconds) {
    m_real += seconds;
    AdvanceCalendar(seconds);
}

void ManualClock::SetNow(int64_t localTicks, int64_t utcOffsetSeconds) {
    m_offsetTicks = utcOffsetSeconds * TICKS_PER_SECOND;
    // With an offset of 7200 seconds, local 14:00 is stored as 12:00 UTC.
    m_utcTicks = localTicks - m_offsetTicks;
}

void ManualClock::AdvanceCalendar(double seconds) {
    m_utcTicks += static_cast<int64_t>(std::llround(seconds * TICKS_PER_SECOND));
}

}  // namespace engine
