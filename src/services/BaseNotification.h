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

private:
    int32_t m_InitCount = 0;
    int32_t m_CancelCount = 0;
    int32_t m_ScheduleCount = 0;
    int32_t m_AuthorizationCount = 0;
};

}  // namespace Drovik
