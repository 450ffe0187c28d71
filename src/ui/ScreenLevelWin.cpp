#include "ui/ScreenLevelWin.h"

#include "core/EventController.h"
#include "core/EventName.h"
#include "engine/Text.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "modes/Game.h"
#include "services/ServicesController.h"
#include "state/PlayerSecret.h"
#include "ui/ScreenInGame.h"

namespace Drovik {

void ScreenLevelWin::SetLevel(int32_t level) {
    if (engine::Text* text = txtLevel.get()) text->text = ScreenInGame::LevelText(level);
}

void ScreenLevelWin::Show() {
    ScreenUI::Show();
    // The banner's sounds and the variant step wait on the event controller, not on this
    // screen, which the next level hides.
    EventController::RaiseEventDelayRealtime(STEP_DELAY, EventName::SOUND_WIN);
    EventController::RaiseEventDelayRealtime(STEP_DELAY, EventName::HEAVY_HAPTIC);
    const int32_t version = Game()->sfaVer;
    if (version == 1) SfaVer1();
    else if (version == 2) SfaVer2();
}

void ScreenLevelWin::SfaVer1() {
    EventController::RaiseEventDelayRealtime(2 * STEP_DELAY, EventName::GAMEPLAY_NEW_GAME);
}

void ScreenLevelWin::SfaVer2() {
    ServicesController* services = Services();
    if (PlayerData()->level < ADS_LEVEL || !services) {
        EventController::RaiseEventDelayRealtime(2 * STEP_DELAY, EventName::GAMEPLAY_NEW_GAME);
        return;
    }
    // The interstitial is asked for once the banner has played; its close (or its refusal)
    // starts the next level a step later.
    world().tweens().DelayedCall(
        STEP_DELAY,
        [] {
            ServicesController* hub = Services();
            auto next = [] { EventController::RaiseEventDelayRealtime(STEP_DELAY, EventName::GAMEPLAY_NEW_GAME); };
            if (!hub) {
                next();
                return;
            }
            hub->ShowFullAdsWithTime(ADS_GAP, next,
                                     [] { EventController::RaiseEvent(EventName::SERVICE_ON_SFA_DONE); });
        },
        true);
}

}  // namespace Drovik
