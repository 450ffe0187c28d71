#pragma once
#include <cstdint>

namespace engine {

/// Ticks of 100 ns since 0001-01-01 00:00; the calendar's unit.
inline constexpr int64_t TICKS_PER_SECOND = 10'000'000;
/// Ticks at 1970-01-01 00:00 UTC.
inline constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

/// Real time and the calendar. Nothing in the game reads the system clock except through one.
class Clock {
public:
    virtual ~Clock() = default;
    /// Monotonic real seconds since the clock began.
    virtual double RealSeconds() const = 0;
    virtual int64_t UtcTicks() const = 0;
    virtual int64_t LocalTicks() const = 0;
    /// Called by `World::Step` with the frame's real seconds; a manual clock advances by them.
    virtual void OnStep(double /*realSeconds*/) {}
};

}  // namespace engine
