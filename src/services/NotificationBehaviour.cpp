/*
 * Schedules the local reminders each time the game is paused or quits, with delays worked out from
 * the state at that moment. The texts and the notification service are both created on first use.
 * Until `Init` has run, the texts have been read and the game's flag is on, registering and
 * cancelling do nothing.
 */
#include "services/NotificationBehaviour.h"

#include "core/JsonTextModule.h"
#include "core/TimeSpan.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "features/research/ResearchController.h"
#include "modes/Game.h"
#include "services/AndroidNotification.h"
#include "services/NotificationData.h"
#include "services/ServicesController.h"
#include "services/SimulatedNotifications.h"
#include "services/SimulatedPlatform.h"
#include "state/DateTimeSaveData.h"

namespace Drovik {
namespace {

constexpr int64_t TICKS_PER_DAY = engine::TICKS_PER_SECOND * 86400;
// Also guards the last branch in `RegisterNotification`: a sixth message would otherwise be
// scheduled at the fifth one's time.
constexpr size_t REMINDERS = 5;

// Seconds from `localNow` to `days` after the next local midnight plus `hours`.
double AfterMidnight(int64_t localNow, int days, int hours) {
    // At 22:00, 3 days and 21 hours give 2 + 72 + 21 = 95 hours, or 342000 seconds. At midnight
    // exactly the remainder is 0, so a full day is counted to the next one.
    const int64_t toMidnight = TICKS_PER_DAY - localNow % TICKS_PER_DAY;
    return static_cast<double>(toMidnight + days * TICKS_PER_DAY + hours * 3600 * engine::TICKS_PER_SECOND) /
           engine::TICKS_PER_SECOND;
}

}  // namespace

NotificationBehaviour::NotificationBehaviour() = default;
// Defined here because destroying the `unique_ptr` needs the complete `BaseNotification`, which
// the header only declares.
NotificationBehaviour::~NotificationBehaviour() = default;

std::shared_ptr<NotificationData> NotificationBehaviour::Data() {
    if (m_DataRead) return m_Data;
    // Set before loading, so a missing or unreadable resource is tried and reported once, and
    // later calls return the null `m_Data`.
    m_DataRead = true;
    auto text = engine::Resources::LoadText("NotificationData");
    if (!text) return nullptr;
    auto read = _DrovikModules::JsonTextModule().FromJson<NotificationData>(*text);
    if (!read) {
        engine::Log::Error("Notification: NotificationData does not read; no reminders are set");
        return nullptr;
    }
    m_Data = std::move(read);
    return m_Data;
}

BaseNotification& NotificationBehaviour::Notification() {
    if (!m_Notification) {
        std::shared_ptr<ILocalNotifications> platform;
        // The choice is made once: the service picked at the first call stays in use even if a
        // services hub appears later.
        if (ServicesController* services = Services())
            platform = services->Platform().Notifications();
        else
            platform = std::make_shared<SimulatedNotifications>(SimulatedPlatform::LoadConfig().notificationPermission,
                                                                world().application().persistentDataPath);
        m_Notification = std::make_unique<AndroidNotification>(std::move(platform));
    }
    return *m_Notification;
}

void NotificationBehaviour::Init() {
    Notification().Init();
    m_IsInit = true;
}

// `Data()` comes first: it triggers the read, and its success is what lets `RegisterNotification`
// dereference `m_Data`.
bool NotificationBehaviour::Enabled() { return Data() && m_IsInit && Game()->isHaveNotification; }

void NotificationBehaviour::CancelAllNotification() {
    if (Enabled()) Notification().CancelAllNotification();
}

void NotificationBehaviour::RegisterNotification() {
    if (!Enabled()) return;
    const NotificationData& data = *m_Data;
    BaseNotification& notification = Notification();
    const std::string title = BaseNotification::GameName();
    // Clearing first keeps a pause followed by a quit from leaving two sets. The test reminder is
    // scheduled after this, so it survives.
    notification.CancelAllNotification();
    if (notification.m_CheatCodeShowNotificationTime != 0)
        notification.ScheduleNotification(title, data.RandomMessage(), notification.m_CheatCodeShowNotificationTime);

    // Read once, so that the delays below count from the same moment.
    const int64_t now = DateTimeSaveData::LocalNow();
    auto research = ResearchData();
    Drovik::ResearchController* researchController = ResearchController();
    for (size_t i = 0; i < data.listMgs.size() && i < REMINDERS; ++i) {
        const std::string& message = data.listMgs[i];
        double delay = 0;
        if (i == 0) {
            // Full again at the stock's own cap, research bonus included.
            auto hooks = research->GetSalvageToolCountData(SalvageToolType::Hook);
            // Skips this reminder alone; the later ones are still set.
            if (!hooks || hooks->isUnlimit() || !researchController) continue;
            const int32_t missing = hooks->limit - hooks->count;
            if (missing < 1) continue;
            // `timeResetHook` covers the first missing hook and a full charge each of the others:
            // limit 5, count 2, 40 seconds and a charge of 600 give 40 + 2 * 600 = 1240.
            delay = research->timeResetHook +
                    static_cast<float>(missing - 1) * static_cast<float>(researchController->GetTimeHookCharge());
        } else if (i == 1) {
            auto running = research->GetNodeRunning();
            // The delay is the node's full time less what has passed since its start: 3600 seconds
            // begun 600 seconds ago leaves 3000.
            if (!running || !researchController) continue;
            // Already due: scheduled as it is, the service shows it at once.
            delay = (researchController->GetTimeUpdate(running->id) - TimeSpan(now - running->timeStart)).TotalSeconds();
        } else if (i == 2) {
            // Counted from the next midnight, so leaving on a Monday gives Friday 21:00 here, then
            // Saturday 20:00 and the following Tuesday 14:00 for the two below.
            delay = AfterMidnight(now, 3, 21);
        } else if (i == 3) {
            delay = AfterMidnight(now, 4, 20);
        } else {
            delay = AfterMidnight(now, 7, 14);
        }
        notification.ScheduleNotification(title, message, delay);
    }
}

void NotificationBehaviour::OnApplicationPause(bool paused) {
    // Resuming does nothing here, so the reminders set on pause stay scheduled.
    if (paused) RegisterNotification();
}

void NotificationBehaviour::OnApplicationQuit() { RegisterNotification(); }

}  // namespace Drovik
