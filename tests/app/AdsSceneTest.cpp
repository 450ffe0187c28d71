/*
 * Runs the built game with simulated advertising and review services and checks what the player
 * would see: the room the view keeps for the banner, the limits on the banner spacer's height, and
 * when the toast, popup and review prompt appear. Each test builds its own GameWorld first,
 * because the helpers and tests find services, camera and widgets through shared lookups such as
 * _BaseBehaviour and Pool. The tests then advance time with Step or StepUntil and read the state
 * that results. Positions are compared in screen pixels, so world and canvas measures are
 * converted before they meet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "app/scene/BannerViewLift.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "core/_BaseBehaviour.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "modes/Game.h"
#include "services/ServicesController.h"
#include "services/SimulatedMediation.h"
#include "services/sdk/IReviewSdk.h"
#include "support/GameWorld.h"
#include "ui/BannerAdsUI.h"
#include "ui/ToastGroup.h"
#include "ui/ToastNotify.h"
#include "ui/UIGroup.h"

using namespace Drovik;

namespace {

Drovik::ServicesController& Hub() { return *_BaseBehaviour::Services(); }

// The lowest screen pixel row any merge-board tile reaches.
float BoardBottomPixels(engine::Node& root) {
    engine::Camera* camera = _BaseBehaviour::GamePlay()->mainCamera.get();
    float lowest = std::numeric_limits<float>::max();
    for (engine::SpriteRenderer* tile : root.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: "Tile3" is kept and "MergeTile" is skipped.
        if (tile->node()->name().rfind("Tile", 0) != 0) continue;
        engine::Vector3 bottom = tile->node()->transform().position();
        // The position is taken as the tile's centre, so half its height down is the lower edge: a
        // tile 2 units tall at y = -3 reaches -4.
        bottom.y -= tile->size().y / 2;
        // Screen y grows upwards, so the smallest value is the row nearest the bottom. If no tile
        // matches, the result stays at the largest float.
        lowest = std::min(lowest, camera->WorldToScreenPoint(bottom).y);
    }
    return lowest;
}

// The simulated banner strip's height on screen, in pixels.
float BannerPixels(const engine::World& world) {
    engine::Node* banner = Hub().Mediation()->bannerNode();
    const auto* scaler = banner->GetComponentInParent<engine::CanvasScaler>();
    const engine::Screen& screen = const_cast<engine::World&>(world).screen();
    // The rect is in canvas units and the scale factor turns it into pixels: 100 units at a factor
    // of 1.5 cover 150 pixels.
    return banner->GetComponent<engine::RectTransform>()->rect().height *
           scaler->ComputeScaleFactor(screen.width, screen.height);
}

}  // namespace

// The view keeps the banner's and the actions' room: the board's last row is clear of both,
// every berth is on the screen with no widget over it, and once the banner's size is known the
// view stays still while the banner hides and shows again.
TEST(AdsSceneTest, TheBattleViewKeepsTheBannersRoomAndEveryBerthIsClear) {
    // The first two screens share a shape at different pixel counts, the next two are taller and
    // the last is wider, so errors in scale and in aspect ratio both show.
    const std::pair<int, int> screens[] = {{1080, 1920}, {540, 960}, {1080, 2340}, {720, 1600}, {1200, 1920}};
    for (auto [width, height] : screens) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        GameWorld game;
        game.world.screen().SetResolution(width, height);
        engine::Node* root = game.Group()->node()->parent();
        engine::Camera* camera = _BaseBehaviour::GamePlay()->mainCamera.get();
        ASSERT_TRUE(game.StepUntil([] { return Hub().Mediation()->isBannerVisible(); }, 5));
        // Gives the view time to settle around the visible banner before its position becomes the
        // reference for the checks below.
        game.Step(0.1);
        const engine::Vector3 view = camera->transform().position();
        const float before = BoardBottomPixels(*root);
        // Passing true includes inactive nodes in the search, so the spacer is found whether or
        // not it is showing.
        BannerAdsUI* spacer = Pool::Get<UIGroup>()->node()->GetComponentInChildren<BannerAdsUI>(true);
        spacer->node()->SetActive(false);
        game.Step(0.1);
        EXPECT_EQ(camera->transform().position(), view) << "a hidden banner moves nothing";
        spacer->node()->SetActive(true);
        game.Step(0.1);
        EXPECT_EQ(camera->transform().position(), view);
        EXPECT_EQ(BoardBottomPixels(*root), before);
        const float banner = BannerPixels(game.world);
        // Half a pixel of slack allows for rounding between the scaled rect and the height the
        // service reports.
        EXPECT_NEAR(banner, Hub().Ads()->GetBannerHeight(), 0.5f) << "the strip is as tall as the service says";
        EXPECT_GT(before, banner) << "the strip covers no berth";
        const auto* events = engine::EventSystem::current(game.world);
        // Brings the widgets' layout up to date first, since the raycasts below would otherwise
        // test old rectangles.
        engine::Canvas::ForceUpdateCanvases(game.world);
        for (const auto& slot : _BaseBehaviour::GamePlay()->mergeShipTrans) {
            const engine::Vector3 at = camera->WorldToScreenPoint(slot->transform().position());
            EXPECT_GT(at.x, 0);
            EXPECT_LT(at.x, static_cast<float>(width));
            EXPECT_GT(at.y, banner);
            EXPECT_LT(at.y, static_cast<float>(height));
            EXPECT_TRUE(events->RaycastAll({at.x, at.y}).empty()) << slot->name() << " is under a widget";
        }
    }
}

TEST(AdsSceneTest, TheSpacerKeepsItsHeightBetweenOneAndFourHundredUnits) {
    GameWorld game;
    BannerAdsUI* spacer = Pool::Get<UIGroup>()->node()->GetComponentInChildren<BannerAdsUI>(true);
    ASSERT_NE(spacer, nullptr);
    // Pairs of requested and kept height, on both sides of each limit and on it: 60 is raised to
    // 100, 250 passes unchanged and 500 is cut to 400.
    const std::pair<float, float> cases[] = {{60, 100}, {100, 100}, {250, 250}, {400, 400}, {500, 400}};
    for (auto [asked, kept] : cases) {
        spacer->SetSize(asked);
        EXPECT_EQ(spacer->node()->GetComponent<engine::RectTransform>()->rect().height, kept) << asked;
    }
}

TEST(AdsSceneTest, TheNotReadyToastAndTheNoAdsPopupShowInTheGame) {
    GameWorld game;
    game.Step(0.05);
    ToastNotify* toast = Pool::Get<ToastGroup>()->Notify();
    ASSERT_NE(toast, nullptr);
    bool rewarded = false;
    Hub().ShowRewardAds([&] { rewarded = true; });
    EXPECT_FALSE(rewarded) << "no rewarded advertisement is loaded this early";
    EXPECT_TRUE(toast->node()->activeInHierarchy());
    EXPECT_EQ(toast->node()->GetComponentInChildren<engine::Text>(true)->text, ToastNotify::ADS_NOT_READY);
    // Steps a little past the display time, so the toast is checked after its end and not on the
    // boundary.
    game.Step(ToastNotify::SHOW_SECONDS + 0.1);
    EXPECT_FALSE(toast->node()->activeInHierarchy());

    Pool::Get<Game>()->isHaveSuggestNoads = true;
    // The popup is checked with no step in between, so the event's handler has to open it during
    // this call.
    EventController::RaiseEvent(EventName::SERVICE_ON_SFA_DONE);
    PopupSuggestNoads* popup = Pool::Get<UIGroup>()->PopupSuggestNoads();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->node()->activeInHierarchy());
    // Its close button, once the scale-in has let go of the click lock; the scale-out then runs.
    game.Step(popup->TWEEN_TIME + 0.1);
    ASSERT_NE(popup->btnClose.get(), nullptr);
    popup->btnClose->onClick.Invoke();
    game.Step(popup->TWEEN_TIME + 0.1);
    EXPECT_FALSE(popup->node()->activeInHierarchy());
}

TEST(AdsSceneTest, TheReviewPromptShowsOnlyOnceItsInformationArrived) {
    GameWorld game;
    std::shared_ptr<IReviewSdk> review = Hub().Platform().Review();
    Hub().RateUs();
    EXPECT_EQ(review->launches(), 0) << "asked before the information came";
    EXPECT_EQ(game.log.Count(engine::LogKind::Warning, "rate us"), 1);
    ASSERT_TRUE(game.StepUntil([] { return Hub().IsHaveReviewInfo(); }, 2));
    Hub().RateUs();
    Hub().RateUs();
    EXPECT_EQ(review->launches(), 2) << "the information stays held after use";
    // Three calls were made but only two launched the prompt, so the count includes the one
    // refused for lack of information.
    EXPECT_EQ(Hub().rateUsCount(), 3);
}
