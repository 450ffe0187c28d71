#include "services/AdsController.h"

#include "core/EventController.h"
#include "core/EventName.h"
#include "engine/Log.h"
#include "modes/Game.h"
#include "services/ServicesController.h"

namespace Drovik {

void AdsController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent != EventName::GAMEPLAY_END_LEVEL_ADS) return;
    auto newGame = [] { EventController::RaiseEvent(EventName::GAMEPLAY_NEW_GAME); };
    ServicesController* services = Services();
    if (!services) {
        // The level flow must go on without the services.
        engine::Log::Error("AdsController: no ServicesController registered; no interstitial");
        newGame();
        return;
    }
    services->ShowFullAdsWithTime(Game()->timeDelayFullAds, newGame);
}

}  // namespace Drovik
