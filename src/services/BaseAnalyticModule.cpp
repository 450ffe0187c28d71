/*
 * Lets a sink send a unique event once, by checking the catalogue and then the shared record in
 * Pool.
 */
#include "services/BaseAnalyticModule.h"

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"

namespace Drovik {

std::shared_ptr<AnalyticSaveData> BaseAnalyticModule::AnalyticData() { return Pool::Get<AnalyticSaveData>(); }

bool BaseAnalyticModule::IsPushedUniqueEvent(const std::string& eventName, AnalyticDataParamType type) const {
    return AnalyticData()->IsPushedEvent(eventName, type);
}

void BaseAnalyticModule::AddAnalyticSaveData(const std::string& eventName, AnalyticDataParamType type) {
    AnalyticData()->AddData(eventName, type);
    // Raised after the data is added, so a listener that saves includes the new entry.
    EventController::RaiseEvent(EventName::SERVICE_ON_ADD_ANALYTIC_SAVE_DATA);
}

// Events that are unknown or not unique give false and are not recorded. As the first call already
// records, call it once per send: a second check would drop the event.
bool BaseAnalyticModule::CheckPushedUniqueEvent(const std::string& eventName, AnalyticDataParamType type) {
    if (!eventConfig) return false;
    const AdjustAnalyticEventConfig::Param* row = eventConfig->GetEventParam(eventName);
    if (!row || !row->param.isUnique) return false;
    if (IsPushedUniqueEvent(eventName, type)) return true;
    AddAnalyticSaveData(eventName, type);
    return false;
}

}  // namespace Drovik
