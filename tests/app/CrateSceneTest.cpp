// The falling crates in the game's own scene: past the level gate one falls into the battle
// view, and a press on it goes through the event system to the crate popup.
#include <gtest/gtest.h>

#include "core/Pool.h"
#include "core/_BaseBehaviour.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/SpriteRenderer.h"
#include "features/crate/Crate.h"
#include "features/crate/CrateController.h"
#include "modes/GamePlayGroup.h"
#include "state/PlayerSecret.h"
#include "support/GameWorld.h"
#include "ui/UIGroup.h"
#include "ui/popups/PopupCrate.h"

using namespace Drovik;

namespace {

constexpr double FRAME = 1.0 / 60;

/// The scene a second in, past the gate, with a crate just dropped.
class CrateScene : public ::testing::Test {
protected:
    CrateScene() {
        game.Step(1);
        _BaseBehaviour::PlayerData()->level = CrateController::GATE_LEVEL + 1;
        controller = game.world.FindObjectOfType<CrateController>();
        popup = Pool::Get<UIGroup>()->PopupCrate();
    }

    /// Drops a crate now and answers it once it has fallen for a frame.
    Crate* Drop() {
        controller->time = 0;
        engine::Node* before = nullptr;
        for (int i = 0; i < 2 && !before; ++i) {
            game.world.Step(FRAME);
            for (Crate* crate : game.world.FindObjectsOfType<Crate>())
                if (crate->IsFalling()) before = crate->node();
        }
        return before ? before->GetComponent<Crate>() : nullptr;
    }
    engine::Camera& Camera() const { return *game.Group()->mainCamera; }
    /// Puts the crate under a screen point.
    void MoveUnder(Crate& crate, engine::Vector2 screen) {
        engine::Vector3 at = Camera().ScreenToWorldPoint({screen.x, screen.y, 10});
        at.z = 0;
        crate.transform().SetPosition(at);
    }
    void Tap(engine::Vector2 screen) {
        game.world.input().Press(screen);
        game.world.Step(FRAME);
        game.world.input().Release(screen);
        game.world.Step(FRAME);
    }

    GameWorld game;
    CrateController* controller = nullptr;
    PopupCrate* popup = nullptr;
};

// Mid-screen: over the battle, under no widget.
constexpr engine::Vector2 MIDDLE{540, 960};

}  // namespace

TEST_F(CrateScene, ACrateFallsFromTheTopAndAPressOnItOpensTheCratePopup) {
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(popup, nullptr);
    Crate* crate = Drop();
    ASSERT_NE(crate, nullptr);
    const float top = Camera().transform().position().y + Camera().orthographicSize;
    EXPECT_NEAR(crate->transform().position().y, top, 0.05f) << "it starts at the view's top edge";
    const auto* picture = crate->node()->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(picture && picture->sprite);
    EXPECT_EQ(picture->sprite->image, crate->rewardType == RewardType::Gem ? "sprites/crate_gem.png"
                                                                           : "sprites/crate_gold.png");
    const float y = crate->transform().position().y;
    game.Step(1);
    EXPECT_LT(crate->transform().position().y, y) << "and falls";

    MoveUnder(*crate, MIDDLE);
    ASSERT_FALSE(popup->IsShow());
    Tap(MIDDLE);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_EQ(popup->rewardType, crate->rewardType);
    EXPECT_EQ(popup->TappedCrate(), crate->node());
    EXPECT_EQ(game.log.Count(engine::LogKind::Error), 0) << (game.log.lines.empty() ? "" : game.log.lines.back().text);
}

TEST_F(CrateScene, APressOverTheInterfaceOrWithTwoFingersOpensNothing) {
    Crate* crate = Drop();
    ASSERT_NE(crate, nullptr);
    // A point of the battle HUD that the interface covers.
    engine::EventSystem* events = engine::EventSystem::current(game.world);
    ASSERT_NE(events, nullptr);
    engine::Vector2 covered{-1, -1};
    for (float y = 1900; y > 100 && covered.x < 0; y -= 40)
        for (float x = 40; x < 1080 && covered.x < 0; x += 40)
            if (!events->RaycastAll({x, y}).empty()) covered = {x, y};
    ASSERT_GE(covered.x, 0) << "the HUD covers no point";
    MoveUnder(*crate, covered);
    Tap(covered);
    EXPECT_FALSE(popup->IsShow()) << "under the interface";

    // The game reports one finger only; the crate's own rule holds where a second one shows.
    engine::Input::SetMultiTouchEnabled(true);
    MoveUnder(*crate, MIDDLE);
    game.world.input().FeedTouch(0, engine::TouchPhase::Began, MIDDLE);
    game.world.input().FeedTouch(1, engine::TouchPhase::Began, {200, 700});
    game.world.Step(FRAME);
    game.world.input().FeedTouch(0, engine::TouchPhase::Ended, MIDDLE);
    game.world.input().FeedTouch(1, engine::TouchPhase::Ended, {200, 700});
    game.world.Step(FRAME);
    EXPECT_FALSE(popup->IsShow()) << "with two fingers";
    EXPECT_TRUE(crate->IsFalling());
}

// The popup holds the crate of one drop: once it expired, the pool's next crate on the same
// object is not it.
TEST_F(CrateScene, AnExpiredCrateIsNotTakenForItsPooledSuccessor) {
    controller->cratePrefabs.resize(1);  // every crate from one pool
    Crate* crate = Drop();
    ASSERT_NE(crate, nullptr);
    MoveUnder(*crate, MIDDLE);
    Tap(MIDDLE);
    ASSERT_EQ(popup->TappedCrate(), crate->node());

    crate->time = 0;
    game.world.Step(FRAME);
    ASSERT_FALSE(crate->IsFalling());
    EXPECT_EQ(popup->TappedCrate(), nullptr) << "gone back to its pool";
    Crate* successor = Drop();
    ASSERT_EQ(successor, crate) << "the pool reused the object";
    EXPECT_EQ(popup->TappedCrate(), nullptr) << "a newer crate";
    popup->DestroyCrate();
    EXPECT_TRUE(successor->IsFalling()) << "taking the reward leaves the newer crate falling";

    popup->SetData(successor->rewardType, successor->node());
    popup->DestroyCrate();
    EXPECT_FALSE(successor->IsFalling()) << "its own crate is taken";
}
