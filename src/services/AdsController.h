#pragma once
#include <string_view>

#include "core/Controllers.h"
#include "features/FeatureController.h"

namespace Drovik {

/// The game's side of advertising: the interstitial at the end of a lost level and the no-ads
/// suggestion after advertisements.
class AdsController : public FeatureController<AdsController> {
public:
    /// The no-ads suggestion was shown after a rewarded advertisement in this run.
    bool isShowSuggestNoAds = false;

    /// "GamePlay.END_LEVEL_ADS": an interstitial under the flag record's cool-down, then
    /// "GamePlay.NEW_GAME", whether or not one was shown. "Service.ON_SFA_DONE": the no-ads
    /// suggestion, every time; "Service.ON_SRA_DONE": the same, once per run.
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

private:
    void ShowEndLevelAds();
    bool ShowSuggestNoAds();
};

}  // namespace Drovik
