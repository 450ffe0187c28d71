#pragma once
#include <memory>

#include "core/_BaseBehaviour.h"

namespace Drovik {

class BaseNotification;
class NotificationData;

/// The local-notification component. It sits beneath the module root, which finds it there
/// when the root is created. It owns the reminders' texts and the device's notification
/// service, and sets the reminders whenever the game is left (paused or quit).
class NotificationBehaviour : public _BaseBehaviour {
public:
    NotificationBehaviour();
    ~NotificationBehaviour() override;

    /// The reminders' texts, read once from the resource "NotificationData"; nullptr without it.
    std::shared_ptr<NotificationData> Data();
    /// The device's notification service, made on first use.
    BaseNotification& Notification();

    void Init();
    bool isInit() const { return m_IsInit; }
    /// Removes every reminder, once set up and while the flag record allows reminders.
    void CancelAllNotification();
    /// Replaces the reminders with the ones for leaving the game now: hooks full, research
    /// done and three comeback reminders (and the developer's test reminder).
    void RegisterNotification();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    bool Enabled();

    bool m_IsInit = false;
    bool m_DataRead = false;
    std::shared_ptr<NotificationData> m_Data;
    std::unique_ptr<BaseNotification> m_Notification;
};

}  // namespace Drovik
