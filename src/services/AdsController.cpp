#include "services/AdsController.h"

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Log.h"
#include "modes/Game.h"
#include "services/ServicesController.h"
#include "services/events/CountFullAds.h"
#include "state/PlayerSecret.h"
#include "ui/UIGroup.h"

namespace Drovik {

void AdsController::OnEventRaise(std::string_view gameEvent, EventParam param) {
    if (gameEvent == EventName::GAMEPLAY_END_LEVEL_ADS) ShowEndLevelAds();
    else if (gameEvent == EventName::SERVICE_ON_SFA_DONE) ShowSuggestNoAds();
    else if (gameEvent == EventName::SERVICE_ON_SRA_DONE && !isShowSuggestNoAds) isShowSuggestNoAds = ShowSuggestNoAds();
    else FeatureController::OnEventRaise(gameEvent, param);
}

void AdsController::ShowEndLevelAds() {
    auto newGame = [] { EventController::RaiseEvent(EventName::GAMEPLAY_NEW_GAME); };
    ServicesController* services = Services();
    if (!services) {
        // The level flow must go on without the services.
        engine::Log::Error("AdsController: no ServicesController registered; no interstitial");
        newGame();
        return;
    }
    services->ShowFullAdsWithTime(Game()->timeDelayFullAds, newGame, [] {
        if (ServicesController* hub = Services()) hub->PushEvent(CountFullAds("Lose"));
        EventController::RaiseEvent(EventName::SERVICE_ON_SFA_DONE);
    });
}

bool AdsController::ShowSuggestNoAds() {
    if (PlayerData()->isBoughtNoAds || !Game()->isHaveSuggestNoads) return false;
    UIGroup* ui = Pool::Get<UIGroup>();
    if (!ui || !ui->PopupSuggestNoads()) {
        engine::Log::Warning("AdsController: no PopupSuggestNoads to show");
        return false;
    }
    ui->PopupSuggestNoads()->Show();
    return true;
}

}  // namespace Drovik
