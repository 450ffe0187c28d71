/*
 * Holds events in a bounded queue until Take hands them over.
 */
#include "services/AnalyticEventCache.h"

#include "engine/Log.h"

namespace Drovik {

void AnalyticEventCache::Hold(AnalyticEventData event) {
    // With no capacity the size test below would pass on an empty queue, and pop_front on that is
    // undefined.
    if (m_Capacity == 0) return;
    if (m_Events.size() >= m_Capacity) {
        m_Events.pop_front();
        if (!m_LoggedDrop) {
            m_LoggedDrop = true;
            engine::Log::Warning(m_Owner + ": more than " + std::to_string(m_Capacity) +
                                 " events held while the service is not ready; the oldest are dropped");
        }
    }
    m_Events.push_back(std::move(event));
}

std::deque<AnalyticEventData> AnalyticEventCache::Take() {
    std::deque<AnalyticEventData> taken;
    taken.swap(m_Events);
    // Lets the next overflow after a hand-over be logged again.
    m_LoggedDrop = false;
    return taken;
}

}  // namespace Drovik
