#pragma once
#include <string_view>

#include "core/Controllers.h"
#include "core/IController.h"
#include "core/IEventListener.h"
#include "core/_BaseBehaviour.h"

namespace Drovik {

/// The game's side of advertising: the interstitial at the end of a lost level.
class AdsController : public _BaseBehaviour, public IController, public IEventListener {
public:
    void LocateController() override { Controllers::Add<AdsController>(this); }
    bool IsActive() const override;
    /// "GamePlay.END_LEVEL_ADS": an interstitial under the flag record's gap, then
    /// "GamePlay.NEW_GAME", whether or not one was shown.
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
};

}  // namespace Drovik
