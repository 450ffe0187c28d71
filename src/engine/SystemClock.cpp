/*
 * Answers elapsed game time from a steady clock, which changes to the system date cannot move, and
 * calendar time in 100-nanosecond ticks.
 */
#include "engine/SystemClock.h"

#include <ctime>

namespace engine {

double SystemClock::RealSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

int64_t SystemClock::UtcTicks() const {
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    return UNIX_EPOCH_TICKS + ns / 100;
}

int64_t SystemClock::LocalTicks() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is looked up on each call, so a daylight-saving change shows at once.
    return UtcTicks() + static_cast<int64_t>(local.tm_gmtoff) * TICKS_PER_SECOND;
}

}  // namespace engine
