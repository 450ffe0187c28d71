/*
 * Writes analytics calls to the log as text, unless IsDisable is set; an event's numeric value is
 * left out, so only its name and parameters appear.
 */
#include "services/AnalyticEventMock.h"

#include "engine/Log.h"

namespace Drovik {

void AnalyticEventMock::PushEvent(const std::string& eventName, float, const AnalyticEvent::Params& param) {
    if (IsDisable) return;
    engine::Log::Info("AnalyticMockEvent " + eventName + ": " + AnalyticEvent::ParamsToJson(param));
}

void AnalyticEventMock::SetUserProperty(const std::string& name, const std::string& property) {
    if (IsDisable) return;
    engine::Log::Info("AnalyticMock SetUserProperty: " + name + "; " + property);
}

}  // namespace Drovik
