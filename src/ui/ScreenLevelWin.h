#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "ui/ScreenUI.h"

namespace engine {
class Text;
}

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

    /// The banner's headline: the level that was won.
    engine::Ref<engine::Text> txtLevel;

    /// Writes "LEVEL " and the won level into the headline when there is one.
    void SetLevel(int32_t level);
    void Show() override;
    /// The banner's end: the next level is on its way.
    void SfaVer1();
    void SfaVer2();
};

}  // namespace Drovik
