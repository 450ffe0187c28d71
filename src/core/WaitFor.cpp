/*
 * Keeps one wait object per distinct duration in the current world's cache and builds delayed
 * callbacks on it.
 */
#include "core/WaitFor.h"

#include "core/WorldStatic.h"

namespace Drovik {

const engine::WaitSeconds& WaitFor::Seconds(float seconds) {
    auto& cache = WorldStatic<Cache>()._timeInterval;
    return cache.try_emplace(seconds, seconds).first->second;
}

engine::Routine WaitFor::Seconds(float seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    if (callback) callback();
}

}  // namespace Drovik
