#pragma once
#include "ui/ScreenUI.h"

namespace Drovik {

/// The level-win screen. Its waits run as the event controller's real-time delayed raises, so
/// they survive the screen hiding itself.
class ScreenLevelWin : public ScreenUI {
public:
    /// Real seconds before the banner plays, and again before the next level starts.
    static constexpr float STEP_DELAY = 1.5f;
    /// From this player level on, the second interstitial variant may show an advertisement.
    static constexpr int32_t ADS_LEVEL = 7;
    /// Real seconds between two win interstitials.
    static constexpr float ADS_GAP = 120.0f;

    void Show() override;
    /// The banner's end: the next level is on its way.
    void SfaVer1();
    void SfaVer2();
};

}  // namespace Drovik
