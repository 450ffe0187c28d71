/*
 * Turns game and service events into advertising steps. A lost level asks the services hub for an
 * interstitial; the callback that counts it raises SERVICE_ON_SFA_DONE, which OnEventRaise answers
 * with the no-ads suggestion. The end of advertisement set-up resizes the banner spacers instead.
 * The hub and the UI root are looked up at each use and may be absent, so each path has its own
 * way out.
 */
#include "services/AdsController.h"

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Application.h"
#include "engine/CanvasScaler.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "modes/Game.h"
#include "services/ServicesController.h"
#include "services/events/CountFullAds.h"
#include "state/PlayerSecret.h"
#include "ui/BannerAdsUI.h"
#include "ui/UIGroup.h"

namespace Drovik {

// isShowSuggestNoAds takes the result of ShowSuggestNoAds, so a rewarded advertisement whose
// suggestion could not be shown leaves it false and the next one tries again. Once it is true,
// SERVICE_ON_SRA_DONE matches no branch here and goes on to the base class.
void AdsController::OnEventRaise(std::string_view gameEvent, EventParam param) {
    if (gameEvent == EventName::GAMEPLAY_END_LEVEL_ADS) ShowEndLevelAds();
    else if (gameEvent == EventName::SERVICE_ON_SFA_DONE) ShowSuggestNoAds();
    else if (gameEvent == EventName::SERVICE_ON_SRA_DONE && !isShowSuggestNoAds) isShowSuggestNoAds = ShowSuggestNoAds();
    else if (gameEvent == EventName::SERVICE_INIT_AD_DONE) UpdateWhiteBannerSize();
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
    // The callbacks capture nothing from this object, and the counting one looks the hub up again
    // when it runs, so neither depends on the controller or the `services` pointer still being
    // valid.
    services->ShowFullAdsWithTime(Game()->timeDelayFullAds, newGame, [] {
        if (ServicesController* hub = Services()) hub->PushEvent(CountFullAds("Lose"));
        EventController::RaiseEvent(EventName::SERVICE_ON_SFA_DONE);
    });
}

void AdsController::UpdateWhiteBannerSize() {
    UIGroup* ui = Pool::Get<UIGroup>();
    ServicesController* services = Services();
    // With either missing the spacers keep their size until SERVICE_INIT_AD_DONE is raised again
    // or this method is called directly.
    if (!ui || !services) return;
    const float height = world().application().isEditor ? 150.0f : services->Ads()->GetBannerHeight();
    const engine::Screen& screen = world().screen();
    const auto* scaler = ui->node()->GetComponent<engine::CanvasScaler>();
    const float referenceHeight = scaler ? scaler->referenceResolution.y : static_cast<float>(screen.height);
    engine::Log::Warning("dpi: " + std::to_string(screen.dpi) + " bannerHeight: " + std::to_string(height) +
                         " safeArea: " + std::to_string(screen.safeArea.height) + " screenHeight: " +
                         std::to_string(screen.height) + " referenceHeight: " + std::to_string(referenceHeight));
    // Through the canvas's own scale: reference height over screen height is that scale only
    // when the canvas matches the height, and ours matches the width.
    const float pixelsPerUnit = scaler ? scaler->ComputeScaleFactor(screen.width, screen.height)
                                       : static_cast<float>(screen.height) / referenceHeight;
    // In the editor with a canvas scale of 1.5 this is 150 / 1.5 + 10 = 110. Without a scaler the
    // reference height equals the screen height, the divisor is 1 and the result is 160.
    const float scaled = height / pixelsPerUnit + 10;
    engine::Log::Warning("scaleBannerHeight: " + std::to_string(scaled));
    for (BannerAdsUI* spacer : ui->node()->GetComponentsInChildren<BannerAdsUI>(true)) spacer->SetSize(scaled);
}

// True means Show was really called; the rewarded path stores this result to stop repeats, while
// the interstitial path ignores it.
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
