/*
 * Decides when the reminder service is set up: at game start for a player already at the level, or
 * on a level win at exactly that level. The permission is asked for only on the win.
 */
#include "services/NotificationController.h"

#include "core/EventName.h"
#include "modes/Game.h"
#include "services/BaseNotification.h"
#include "services/ModuleController.h"
#include "services/NotificationBehaviour.h"
#include "state/PlayerSecret.h"

namespace Drovik {

void NotificationController::OnEventRaise(std::string_view gameEvent, EventParam param) {
    if (gameEvent == EventName::GAMEPLAY_LEVEL_WIN) RequestNotification();
    FeatureController::OnEventRaise(gameEvent, param);
}

Drovik::NotificationBehaviour* NotificationController::NotificationBehaviour() const {
    return ModuleController::notificationBehaviour();
}

void NotificationController::BehaviourStart() {
    Drovik::NotificationBehaviour* behaviour = NotificationBehaviour();
    if (!behaviour) return;
    if (PlayerData()->level >= m_LevelNoti && Game()->isHaveNotification) {
        behaviour->Init();
        m_IsInitNoti = true;
    }
    // Must follow `Init`, since the behaviour ignores a cancel until it is set up.
    behaviour->CancelAllNotification();
}

void NotificationController::RequestNotification() {
    Drovik::NotificationBehaviour* behaviour = NotificationBehaviour();
    // With level 4, each win while at level 4 asks, and a win at level 5 does not.
    if (!behaviour || PlayerData()->level != m_LevelNoti || !Game()->isHaveNotification) return;
    if (!m_IsInitNoti) behaviour->Init();
    behaviour->Notification().RequestAuthorization();
    m_IsInitNoti = true;
}

}  // namespace Drovik
