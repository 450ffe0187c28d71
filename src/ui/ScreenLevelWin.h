#pragma once
#include <cstdint>

#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "ui/ScreenUI.h"

namespace engine {
class Animator;
class Node;
class Text;
}  // namespace engine

namespace Drovik {

class UiKit;

/// The level-win screen: the banner plays 1.5 real seconds after the win and the next level
/// starts 1.5 s later, with an interstitial in between from level 7 on in the second variant.
/// Its waits run in real time on the world, so they go on while the screen hides itself.
class ScreenLevelWin : public ScreenUI {
public:
    /// Real seconds before the banner plays, and again before the next level starts.
    static constexpr float STEP_DELAY = 1.5f;
    /// From this player level on, the second interstitial variant may show an advertisement.
    static constexpr int32_t ADS_LEVEL = 7;
    /// Real seconds between two win interstitials.
    static constexpr float ADS_GAP = 120.0f;
    static constexpr const char* PLACEMENT = "Win";
    /// The banner's animator controller (`data/animators.json`) and its trigger.
    static constexpr const char* BANNER_ANIMATOR = "banner_win";
    static constexpr const char* BANNER_TRIGGER = "Play";

    /// The win banner's animator; its "NewGame" event hides the screen.
    engine::Ref<engine::Animator> animWin;
    /// The banner's headline: the level that was won.
    engine::Ref<engine::Text> txtLevel;

    /// The screen under `parent`, hidden.
    static engine::Ref<ScreenLevelWin> Build(UiKit& kit, engine::Node& parent);

    /// Writes "LEVEL " and the won level into the headline when there is one.
    void SetLevel(int32_t level);
    /// Shows the screen and starts the win flow.
    void Show() override;
    /// The first variant: the next level 1.5 s after the banner.
    void SfaVer1();
    /// The second variant: below level 7 as the first, else an interstitial first.
    void SfaVer2();
    /// The variant the game's `sfaVer` picks: 1 or 2; any other value plays as 1 (logged), so
    /// a won level always leads on.
    static int32_t SfaVersion();

private:
    /// The banner's moment: its animation, sound and haptic, then the variant.
    void PlayBanner();
};

/// Target of the win banner's animation events: its `NewGame()` hides the win screen.
class AnimationTrigger : public _BaseBehaviour {
public:
    static constexpr const char* NEW_GAME_EVENT = "NewGame";

    void NewGame();

protected:
    /// Listens to the animator on its own object.
    void Awake() override;
};

}  // namespace Drovik
