#include "services/NotificationController.h"

#include "core/EventName.h"
#include "modes/Game.h"
#include "state/PlayerSecret.h"

namespace Drovik {

void NotificationController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent == EventName::GAMEPLAY_LEVEL_WIN) RequestNotification();
}

BaseNotification& NotificationController::Notification() {
    if (!m_Notification) m_Notification = std::make_shared<BaseNotification>();
    return *m_Notification;
}

void NotificationController::RequestNotification() {
    if (PlayerData()->level != m_LevelNoti || !Game()->isHaveNotification) return;
    if (!m_IsInitNoti) Notification().Init();
    Notification().RequestAuthorization();
    m_IsInitNoti = true;
}

}  // namespace Drovik
