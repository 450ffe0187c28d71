#pragma once
#include <cstdint>
#include <string>

namespace Drovik {

/// The device's local-notification service, as the game uses it: reminders it shows at their
/// time even after the game has quit.
class ILocalNotifications {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        /// 4: high (heads-up).
        int32_t importance = 0;
    };
    struct Reminder {
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string largeIcon;
        /// Local time, ticks of 100 ns.
        int64_t fireTime = 0;
    };

    virtual ~ILocalNotifications() = default;
    /// Asks the player for the permission to post; the answer comes from the device.
    virtual void RequestPermission() = 0;
    /// Removes every scheduled and shown reminder.
    virtual void CancelAll() = 0;
    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void Send(const Reminder& reminder, const std::string& channelId) = 0;
};

}  // namespace Drovik
