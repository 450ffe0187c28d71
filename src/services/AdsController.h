#pragma once
#include <string_view>

#include "core/Controllers.h"
#include "features/FeatureController.h"

namespace Drovik {

/// The game's side of advertising: the interstitial at the end of a lost level, the no-ads
/// suggestion after advertisements, and the spacers that keep room for the banner.
class AdsController : public FeatureController<AdsController> {
public:
    /// The no-ads suggestion was shown after a rewarded advertisement in this run.
    bool isShowSuggestNoAds = false;

    /// "GamePlay.END_LEVEL_ADS": an interstitial under the flag record's cool-down, then
    /// "GamePlay.NEW_GAME", whether or not one was shown. "Service.ON_SFA_DONE": the no-ads
    /// suggestion, every time; "Service.ON_SRA_DONE": the same, once per run.
    /// "Service.INIT_AD_DONE": the banner spacers take the banner's height.
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    /// Every `BannerAdsUI` below the UI root, shown or not, gets the banner's height in the
    /// UI's units (screen pixels over the canvas's scale), plus a margin of 10.
    void UpdateWhiteBannerSize();

private:
    void ShowEndLevelAds();
    bool ShowSuggestNoAds();
};

}  // namespace Drovik
