#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

/// Walks a clip's timeline from `from` (exclusive) to `to` (inclusive), in clip seconds from its
/// first start; a negative `from` lets events at time 0 fire. Calls `onEvent(event)` for every
/// event whose time is crossed, and `onLoopEnd()` each time a loop's end (once, the clip's end,
/// when not looping) is crossed, in time order; an event at the very end comes before the end.
/// A clip of no length is the caller's case. At most `maxLoops` loops are walked per call.
template <class Events, class OnEvent, class OnLoopEnd>
void CrossTimeline(const Events& events, double duration, bool loop, double from, double to, OnEvent&& onEvent,
                   OnLoopEnd&& onLoopEnd, int maxLoops = 64) {
    if (duration <= 0 || to <= from) return;
    auto eventsIn = [&](double base, double upTo) {
        for (const auto& ev : events) {
            double at = base + ev.time;
            if (at > from && at <= upTo) onEvent(ev);
        }
    };
    if (!loop) {
        if (from >= duration) return;
        eventsIn(0, std::min(to, duration));
        if (to >= duration) onLoopEnd();
        return;
    }
    int cycle = from < 0 ? 0 : static_cast<int>(std::floor(from / duration));
    for (int n = 0; n < maxLoops && cycle * duration <= to; ++n, ++cycle) {
        double base = cycle * duration;
        eventsIn(base, std::min(to, base + duration));
        if (base + duration > from && base + duration <= to) onLoopEnd();
    }
}

}  // namespace engine
