#pragma once
#include "engine/Clock.h"

namespace engine {

/// A clock moved by hand: `World::Step` advances it by the frame's seconds, and the calendar
/// can be set or moved (back or forth) without frames. For tests and fast headless runs.
class ManualClock : public Clock {
public:
    /// Starts at 2026-01-01 12:00 UTC with a zero offset unless told otherwise.
    ManualClock();
    double RealSeconds() const override { return m_real; }
    int64_t UtcTicks() const override { return m_utcTicks; }
    int64_t LocalTicks() const override { return m_utcTicks + m_offsetTicks; }
    void OnStep(double realSeconds) override { Advance(realSeconds); }

    /// Moves real time and the calendar forward together.
    void Advance(double seconds);
    /// Sets the local calendar time (ticks) and the offset of local time from UTC, in seconds.
    void SetNow(int64_t localTicks, int64_t utcOffsetSeconds);
    /// Moves only the calendar, by whole or fractional seconds (negative goes back).
    void AdvanceCalendar(double seconds);

private:
    double m_real = 0;
    int64_t m_utcTicks;
    int64_t m_offsetTicks = 0;
};

}  // namespace engine
