/*
 * Passes events to the social SDK, holding them while it is still starting and discarding them
 * once its start has failed. Held events wait until PushCachedEvents is called.
 */
#include "services/FBAnalyticEvent.h"

#include "engine/Log.h"

namespace Drovik {

void FBAnalyticEvent::PushEvent(const std::string& eventName, float value, const AnalyticEvent::Params& param) {
    if (IsDisable) return;
    if (!IsReady()) {
        // A missing SDK counts as failed too, so nothing piles up for it.
        if (HasFailed()) {
            m_ListCachedEvents.Clear();
            return;
        }
        engine::Log::Info("FB push event failed, not initialized: " + eventName);
        m_ListCachedEvents.Hold({eventName, value, param});
        return;
    }
    engine::Log::Info("FB push event: " + eventName + " " + std::to_string(value));
    m_Sdk->LogEvent(eventName, value, param);
}

void FBAnalyticEvent::PushCachedEvents() {
    if (IsDisable || !IsReady()) {
        if (HasFailed()) m_ListCachedEvents.Clear();
        return;
    }
    if (m_ListCachedEvents.empty()) return;
    engine::Log::Info("FB push cached events: " + std::to_string(m_ListCachedEvents.size()));
    // Replayed through PushEvent, so held events meet the same checks as new ones.
    for (AnalyticEventData& held : m_ListCachedEvents.Take()) PushEvent(held.eventName, held.value, held.param);
}

}  // namespace Drovik
