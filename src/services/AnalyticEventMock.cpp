#include "services/AnalyticEventMock.h"

#include "engine/Log.h"

namespace Drovik {

void AnalyticEventMock::PushEvent(const std::string& eventName, float value, const AnalyticEvent::Params& param) {
    if (IsDisable) return;
    engine::Log::Info("AnalyticMock PushEvent: " + eventName);
    m_Events.push_back({eventName, value, param});
}

void AnalyticEventMock::SetUserProperty(const std::string& name, const std::string& property) {
    if (IsDisable) return;
    engine::Log::Info("AnalyticMock SetUserProperty: " + name + "; " + property);
    m_Properties.emplace_back(name, property);
}

}  // namespace Drovik
