#pragma once
#include <cstdint>
#include <string>

namespace Drovik {

/// The local-notification service. This base is the placeholder: each operation logs a warning
/// and is counted, so tests see what was asked; a platform build overrides it.
class BaseNotification {
public:
    static constexpr const char* NOTIFICATION_CHANNEL_ID = "notification_channel";
    virtual ~BaseNotification() = default;

    /// The application's product name, the reminders' title.
    static std::string GameName();

    /// In development builds it also adds the panel row that sets the test reminder's delay.
    virtual void Init();
    virtual void CancelAllNotification();
    /// `delaySeconds` from now.
    virtual void ScheduleNotification(const std::string& title, const std::string& message, double delaySeconds);
    /// Asks the player for the permission to post notifications.
    virtual void RequestAuthorization();

    int32_t initCount() const { return m_InitCount; }
    int32_t cancelCount() const { return m_CancelCount; }
    int32_t scheduleCount() const { return m_ScheduleCount; }
    int32_t authorizationCount() const { return m_AuthorizationCount; }

    /// Seconds after leaving the game of a test reminder; 0: none. Set from the developer panel,
    /// kept for the run.
    int32_t m_CheatCodeShowNotificationTime = 0;

private:
    int32_t m_InitCount = 0;
    int32_t m_CancelCount = 0;
    int32_t m_ScheduleCount = 0;
    int32_t m_AuthorizationCount = 0;
};

}  // namespace Drovik
