/*
 * Holds a signed length of time as a single 64-bit tick count, from which the components, totals
 * and comparisons are worked out. The constructors taking whole numbers multiply and add directly
 * and leave the range to the caller. The factories taking doubles go through FromUnits, which
 * rounds and clamps.
 */
#pragma once
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>

namespace Drovik {

/// A duration in ticks of 100 ns, the calendar's unit (engine/Clock.h). Components (days,
/// hours, minutes, seconds) carry the duration's sign, as the totals do.
class TimeSpan {
public:
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    // Explicit, so a bare integer is not silently taken for ticks.
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
    // Parts may exceed their usual range: (0, 90, 0) is one hour and thirty minutes. A fourth
    // argument shifts the meaning, as the first one is then days.
    constexpr TimeSpan(int64_t hours, int64_t minutes, int64_t seconds)
        : m_ticks(hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE + seconds * TICKS_PER_SECOND) {}
    constexpr TimeSpan(int64_t days, int64_t hours, int64_t minutes, int64_t seconds)
        : m_ticks(days * TICKS_PER_DAY + hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE +
                  seconds * TICKS_PER_SECOND) {}

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    /// Rounded to the nearest tick; NaN gives zero and values beyond the range saturate.
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TICKS_PER_SECOND); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TICKS_PER_MINUTE); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, TICKS_PER_HOUR); }
    static TimeSpan FromDays(double days) { return FromUnits(days, TICKS_PER_DAY); }

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr int32_t Days() const { return static_cast<int32_t>(m_ticks / TICKS_PER_DAY); }
    // Division drops the smaller units and the remainder drops the larger ones: 90,061 seconds
    // read as 1 day, 1 hour, 1 minute and 1 second. Both truncate toward zero, so -90 seconds read
    // as -1 minute and -30 seconds.
    constexpr int32_t Hours() const { return static_cast<int32_t>(m_ticks / TICKS_PER_HOUR % 24); }
    constexpr int32_t Minutes() const { return static_cast<int32_t>(m_ticks / TICKS_PER_MINUTE % 60); }
    constexpr int32_t Seconds() const { return static_cast<int32_t>(m_ticks / TICKS_PER_SECOND % 60); }
    constexpr int32_t Milliseconds() const { return static_cast<int32_t>(m_ticks / 10'000 % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(m_ticks) / TICKS_PER_DAY; }
    constexpr double TotalHours() const { return static_cast<double>(m_ticks) / TICKS_PER_HOUR; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_ticks) / TICKS_PER_MINUTE; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_ticks) / TICKS_PER_SECOND; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(m_ticks + o.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(m_ticks - o.m_ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    // Compares the tick counts and also supplies equality.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
        // Must come first: NaN fails both limit comparisons below and would reach the cast.
        if (std::isnan(value)) return TimeSpan();
        // Halves round away from zero; 1.5 seconds become 15,000,000 ticks.
        const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
        // 2^63 is exact in a double; anything at or past it would overflow the cast.
        constexpr double LIMIT = 9223372036854775808.0;
        if (ticks >= LIMIT) return TimeSpan(std::numeric_limits<int64_t>::max());
        // Strictly less, because -2^63 itself still fits in the integer.
        if (ticks < -LIMIT) return TimeSpan(std::numeric_limits<int64_t>::min());
        return TimeSpan(static_cast<int64_t>(ticks));
    }

    int64_t m_ticks = 0;
};

}  // namespace Drovik
