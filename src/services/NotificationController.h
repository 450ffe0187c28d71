#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Controllers.h"
#include "features/FeatureController.h"
#include "services/BaseNotification.h"

namespace Drovik {

/// Turns local reminders on once the player reaches the configured level.
class NotificationController : public FeatureController<NotificationController> {
public:
    /// `levelNoti`: the player level at which reminders are set up.
    explicit NotificationController(int32_t levelNoti = 4) : m_LevelNoti(levelNoti) {}

    /// "GamePlay.LEVEL_WIN": `RequestNotification`.
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

    /// When the player's level equals `m_LevelNoti` and the flag record's `isHaveNotification`
    /// is set: sets the service up the first time, then asks for the permission.
    void RequestNotification();

    /// The notification service; the placeholder unless another was put in place.
    BaseNotification& Notification();
    void SetNotification(std::shared_ptr<BaseNotification> notification) { m_Notification = std::move(notification); }

private:
    int32_t m_LevelNoti;
    bool m_IsInitNoti = false;
    std::shared_ptr<BaseNotification> m_Notification;
};

}  // namespace Drovik
