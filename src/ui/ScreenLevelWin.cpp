/*
 * Builds the win banner hidden, then on each showing waits, plays it and leads on to the next
 * level. `Show` queues `PlayBanner`, which fires the animation, sound and haptic and then calls
 * both variant methods, of which one acts. Apart from that chain, the banner's animation event
 * reaches `AnimationTrigger`, which finds the screen through `UIGroup` and hides it; the next
 * level does not wait for that.
 */
#include "ui/ScreenLevelWin.h"

#include <string>

#include "core/EventController.h"
#include "core/EventName.h"
#include "engine/Animator.h"
#include "engine/AnimatorCatalog.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "modes/Game.h"
#include "services/ServicesController.h"
#include "services/events/CountFullAds.h"
#include "state/PlayerSecret.h"
#include "ui/ScreenInGame.h"
#include "ui/AnimationEvent.h"
#include "ui/UIGroup.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

namespace {
// Takes no arguments so that it can also be handed over as the interstitial's callback. With the
// wait before the banner, the first variant reaches the next level 1.5 + 1.5 = 3 real seconds
// after `Show`.
void NextLevelSoon() { EventController::RaiseEventDelayRealtime(ScreenLevelWin::STEP_DELAY, EventName::GAMEPLAY_NEW_GAME); }
}  // namespace

engine::Ref<ScreenLevelWin> ScreenLevelWin::Build(UiKit& kit, engine::Node& parent) {
    engine::Node* node = UiKit::Fill(parent, "ScreenLevelWin");
    // The battle shows dimmed under the banner, and a tap still reaches it.
    kit.Picture(*UiKit::Fill(*node, "Dim"), {}, UiStyle::BACKDROP)->raycastTarget = false;
    engine::Node* banner = kit.Panel(*node, "Banner", {0, 0}, UiStyle::WIN_BANNER);
    banner->GetComponent<engine::Image>()->raycastTarget = false;
    auto* win = node->AddComponent<ScreenLevelWin>();
    engine::Text* headline = kit.Label(*banner, "txtLevel", {0, 0}, {UiStyle::WIN_BANNER.x, UiStyle::WIN_BANNER.y / 2},
                                       {}, UiStyle::FONT_BANNER);
    headline->color = UiStyle::TEXT_TITLE;
    win->txtLevel = headline;
    auto* animator = banner->AddComponent<engine::Animator>();
    // The banner plays on while the game is slowed or stopped.
    animator->unscaledTime = true;
    animator->SetController(parent.world().Local<engine::AnimatorCatalog>().Get(BANNER_ANIMATOR));
    win->animWin = animator;
    banner->AddComponent<AnimationTrigger>();
    node->SetActive(false);
    return engine::Ref<ScreenLevelWin>(win);
}

void ScreenLevelWin::SetLevel(int32_t level) {
    if (engine::Text* text = txtLevel.get()) text->text = ScreenInGame::LevelText(level);
}

int32_t ScreenLevelWin::SfaVersion() {
    const int32_t version = Game()->sfaVer;
    return version == 2 ? 2 : 1;
}

void ScreenLevelWin::Show() {
    // A repeated call on a visible screen must stop here: it would queue a second `PlayBanner`,
    // and with it a second new-game event.
    if (IsShow()) return;
    ScreenUI::Show();
    engine::Ref<ScreenLevelWin> self(this);
    world().tweens().DelayedCall(
        STEP_DELAY,
        [self] {
            if (ScreenLevelWin* win = self.get()) win->PlayBanner();
        },
        true);
}

void ScreenLevelWin::PlayBanner() {
    if (engine::Animator* animator = animWin.get()) animator->SetTrigger(BANNER_TRIGGER);
    EventController::RaiseEvent(EventName::SOUND_WIN);
    EventController::RaiseEvent(EventName::HEAVY_HAPTIC);
    if (const int32_t version = Game()->sfaVer; version != 1 && version != 2)
        engine::Log::Warning("ScreenLevelWin: sfaVer " + std::to_string(version) + " is neither 1 nor 2; playing 1");
    // Both are called without a test because `SfaVersion` folds every value into 1 or 2. With
    // `sfaVer` 0, `SfaVer1` queues the next level and `SfaVer2` returns at its first line.
    SfaVer1();
    SfaVer2();
}

void ScreenLevelWin::SfaVer1() {
    if (SfaVersion() == 1) NextLevelSoon();
}

void ScreenLevelWin::SfaVer2() {
    if (SfaVersion() != 2) return;
    ServicesController* services = Services();
    // Level 6 goes straight on; level 7 is the first to ask for an interstitial. Without the
    // services there is no call that could lead back to `NextLevelSoon`, so it is queued here.
    if (PlayerData()->level < ADS_LEVEL || !services) {
        NextLevelSoon();
        return;
    }
    // Closed or refused, the interstitial leads to the next level a step later.
    services->ShowFullAdsWithTime(ADS_GAP, NextLevelSoon, [] {
        if (ServicesController* hub = Services()) hub->PushEvent(CountFullAds(PLACEMENT));
        EventController::RaiseEvent(EventName::SERVICE_ON_SFA_DONE);
    });
}

void AnimationTrigger::Awake() { OnAnimationEvent(*this, NEW_GAME_EVENT, &AnimationTrigger::NewGame); }

void AnimationTrigger::NewGame() {
    if (UIGroup* ui = UI())
        if (Drovik::ScreenLevelWin* win = ui->ScreenLevelWin()) win->Hide();
}

}  // namespace Drovik
