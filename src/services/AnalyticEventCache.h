#pragma once
#include <cstddef>
#include <deque>
#include <string>

#include "services/AnalyticEventData.h"

namespace Drovik {

/// A sink's held events: at most `capacity`, the oldest dropped first (logged once per run of
/// drops), so a service that never comes up does not grow the game's memory.
class AnalyticEventCache {
public:
    AnalyticEventCache(std::string owner, size_t capacity) : m_Owner(std::move(owner)), m_Capacity(capacity) {}

    void Hold(AnalyticEventData event);
    /// Everything held, oldest first; the cache is empty afterwards.
    std::deque<AnalyticEventData> Take();
    void Clear() { m_Events.clear(); }
    size_t size() const { return m_Events.size(); }
    bool empty() const { return m_Events.empty(); }

private:
    std::string m_Owner;
    size_t m_Capacity;
    std::deque<AnalyticEventData> m_Events;
    bool m_LoggedDrop = false;
};

}  // namespace Drovik
