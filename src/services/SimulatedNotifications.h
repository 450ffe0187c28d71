#pragma once
#include <string>
#include <vector>

#include "services/ILocalNotifications.h"

namespace Drovik {

/// The local-notification service of our desktop platform. What the device would hold is kept
/// in notifications.json in the data folder: the channel, the permission and every scheduled
/// reminder, rewritten on each change. The player's answer to the permission prompt is
/// `permissionAnswer` ("grant" or "refuse"); without the permission nothing is posted.
class SimulatedNotifications : public ILocalNotifications {
public:
    static constexpr const char* FILE = "notifications.json";

    /// `folder` empty: nothing is written.
    SimulatedNotifications(std::string permissionAnswer, std::string folder);

    void RequestPermission() override;
    void CancelAll() override;
    void RegisterChannel(const Channel& channel) override;
    void Send(const Reminder& reminder, const std::string& channelId) override;

    /// "unasked", "granted" or "refused".
    const std::string& permission() const { return m_Permission; }
    const std::vector<Reminder>& reminders() const { return m_Reminders; }
    /// Local ticks as "YYYY-MM-DD HH:MM:SS".
    static std::string TimeText(int64_t ticks);

private:
    void Write() const;

    std::string m_Answer;
    std::string m_Path;
    std::string m_Permission = "unasked";
    Channel m_Channel;
    bool m_HasChannel = false;
    std::vector<Reminder> m_Reminders;
};

}  // namespace Drovik
