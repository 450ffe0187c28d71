/*
 * Logs and counts each notification request; delivery is left to derived classes, which call these
 * methods first. With the development tools built in, Init also adds a cheat button that sets the
 * test delay.
 */
#include "services/BaseNotification.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/World.h"
#if defined(TIDEWAR_DEV_TOOLS)
#include <charconv>
#include <stdexcept>

#include "services/ModuleController.h"
#include "tools/CheatCode.h"
#endif

namespace Drovik {

// Empty when no world is current, so texts built from it then lack the name.
std::string BaseNotification::GameName() {
    engine::World* world = engine::World::Current();
    return world ? world->application().productName : std::string();
}

void BaseNotification::Init() {
    engine::Log::Warning("Notification: Init");
    ++m_InitCount;
#if defined(TIDEWAR_DEV_TOOLS)
    if (CheatCode* cheat = ModuleController::cheatCode())
        cheat->AddCheatCodeButtonWithInput(
            "Send Test Notification",
            [this](CheatCodeParam& row) {
                const std::string text = row.inputParams[0].value;
                int32_t seconds = 0;
                auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
                // The whole text must be a number: "10" passes, while "10s", empty text or a value
                // beyond 32 bits throws and leaves the stored delay unchanged.
                if (error != std::errc() || end != text.data() + text.size())
                    throw std::invalid_argument("Second: \"" + text + "\" is not a whole number");
                m_CheatCodeShowNotificationTime = seconds;
            },
            {InputParam{"Second", "10"}});
#endif
}

void BaseNotification::CancelAllNotification() {
    engine::Log::Warning("Notification: CancelAllNotification");
    ++m_CancelCount;
}

void BaseNotification::ScheduleNotification(const std::string&, const std::string&, double) {
    engine::Log::Warning("Notification: ScheduleNotification");
    ++m_ScheduleCount;
}

void BaseNotification::RequestAuthorization() {
    engine::Log::Warning("Notification: RequestAuthorization");
    ++m_AuthorizationCount;
}

}  // namespace Drovik
