#pragma once
#include <string_view>

#include "core/Controllers.h"
#include "features/FeatureController.h"

namespace Drovik {

/// The game's side of advertising: the interstitial at the end of a lost level.
class AdsController : public FeatureController<AdsController> {
public:
    /// "GamePlay.END_LEVEL_ADS": an interstitial under the flag record's gap, then
    /// "GamePlay.NEW_GAME", whether or not one was shown.
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
};

}  // namespace Drovik
