#pragma once
#include <memory>

#include "services/BaseNotification.h"
#include "services/ILocalNotifications.h"

namespace Drovik {

/// Reminders on the device's notification service, on one channel of high importance.
class AndroidNotification : public BaseNotification {
public:
    explicit AndroidNotification(std::shared_ptr<ILocalNotifications> platform) : m_Platform(std::move(platform)) {}

    /// The base set-up, then the permission prompt, a cancel of everything and the channel.
    void Init() override;
    void CancelAllNotification() override;
    /// A reminder with the game's icons, `delaySeconds` from now, on the channel.
    void ScheduleNotification(const std::string& title, const std::string& message, double delaySeconds) override;

    const ILocalNotifications::Channel& channel() const { return m_AndroidNotificationChannel; }

private:
    std::shared_ptr<ILocalNotifications> m_Platform;
    ILocalNotifications::Channel m_AndroidNotificationChannel;
};

}  // namespace Drovik
