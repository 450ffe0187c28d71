#pragma once
#include <functional>
#include <unordered_map>

#include "engine/Routine.h"
#include "engine/WaitEndOfFrame.h"
#include "engine/WaitFixedStep.h"
#include "engine/WaitSeconds.h"

namespace Drovik {

/// Shared wait objects for routines: `co_await WaitFor::Seconds(0.5f);`.
class WaitFor {
public:
    static const engine::WaitEndOfFrame& EndOfFrame() { return _endOfFrame; }
    static const engine::WaitFixedStep& FixedUpdate() { return _fixedUpdate; }
    /// The scaled-time wait of that duration, made on first request and the same object after.
    static const engine::WaitSeconds& Seconds(float seconds);
    /// A routine that waits `seconds` of scaled time once, then calls `callback`.
    static engine::Routine Seconds(float seconds, std::function<void()> callback);

private:
    struct Cache {
        Cache() { _timeInterval.reserve(100); }
        std::unordered_map<float, engine::WaitSeconds> _timeInterval;
    };
    static constexpr engine::WaitEndOfFrame _endOfFrame{};
    static constexpr engine::WaitFixedStep _fixedUpdate{};
};

}  // namespace Drovik
