#include "services/BaseNotification.h"

#include "engine/Log.h"

namespace Drovik {

void BaseNotification::Init() {
    engine::Log::Warning("Notification: Init");
    ++m_InitCount;
}

void BaseNotification::CancelAllNotification() {
    engine::Log::Warning("Notification: CancelAllNotification");
    ++m_CancelCount;
}

void BaseNotification::ScheduleNotification(const std::string&, const std::string&, double) {
    engine::Log::Warning("Notification: ScheduleNotification");
    ++m_ScheduleCount;
}

void BaseNotification::RequestAuthorization() {
    engine::Log::Warning("Notification: RequestAuthorization");
    ++m_AuthorizationCount;
}

}  // namespace Drovik
