#pragma once
#include <chrono>

#include "engine/Clock.h"

namespace engine {

/// The machine's clocks, for play in a window.
class SystemClock : public Clock {
public:
    SystemClock() : m_start(std::chrono::steady_clock::now()) {}
    double RealSeconds() const override;
    int64_t UtcTicks() const override;
    int64_t LocalTicks() const override;

private:
    std::chrono::steady_clock::time_point m_start;
};

}  // namespace engine
