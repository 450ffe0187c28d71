/*
 * Adds device delivery to the base class's logging and counting: each override calls its base
 * method first, then the platform service. Init has to come before the first reminder, as it
 * registers the channel that reminders are sent on.
 */
#include "services/AndroidNotification.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/World.h"

namespace Drovik {

void AndroidNotification::Init() {
    BaseNotification::Init();
    m_Platform->RequestPermission();
    m_Platform->CancelAll();
    m_AndroidNotificationChannel = {NOTIFICATION_CHANNEL_ID, GameName() + " Notification Channel",
                                    "Generic Notification Channel", 4};
    m_Platform->RegisterChannel(m_AndroidNotificationChannel);
}

void AndroidNotification::CancelAllNotification() {
    BaseNotification::CancelAllNotification();
    m_Platform->CancelAll();
}

void AndroidNotification::ScheduleNotification(const std::string& title, const std::string& message,
                                               double delaySeconds) {
    BaseNotification::ScheduleNotification(title, message, delaySeconds);
    engine::World* world = engine::World::Current();
    const int64_t now = world ? world->clock().LocalTicks() : 0;
    // Rounded to the nearest tick, so fractions of a second count: 1.5 gives one and a half times
    // TICKS_PER_SECOND.
    const auto delay = static_cast<int64_t>(std::llround(delaySeconds * engine::TICKS_PER_SECOND));
    m_Platform->Send({title, message, "small_icon", "large_icon", now + delay}, NOTIFICATION_CHANNEL_ID);
}

}  // namespace Drovik
