#pragma once
#include <cstdint>
#include <string_view>

#include "core/IEventStart.h"
#include "features/FeatureController.h"

namespace Drovik {

class NotificationBehaviour;

/// Turns local reminders on once the player reaches the configured level, and removes the
/// pending ones whenever the game starts.
class NotificationController : public FeatureController<NotificationController>, public IEventStart {
public:
    /// `levelNoti`: the player level from which reminders are set up.
    explicit NotificationController(int32_t levelNoti = 4) : m_LevelNoti(levelNoti) {}

    /// "GamePlay.LEVEL_WIN": `RequestNotification`.
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    /// From the configured level on, with the flag record's `isHaveNotification`: sets the
    /// service up. Then, in every case, removes the reminders left from before.
    void BehaviourStart() override;

    /// When the player's level equals `m_LevelNoti` and the flag record's `isHaveNotification`
    /// is set: sets the service up the first time, then asks for the permission.
    void RequestNotification();

    /// The module root's notification component; nullptr without one.
    Drovik::NotificationBehaviour* NotificationBehaviour() const;

private:
    int32_t m_LevelNoti;
    bool m_IsInitNoti = false;
};

}  // namespace Drovik
