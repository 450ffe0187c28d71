#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/scene/GameScene.h"
#include "battle/EntityController.h"
#include "battle/HPBar.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "core/TemplateHelper.h"
#include "core/_BaseBehaviour.h"
#include "engine/ManualClock.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "modes/LoseType.h"
#include "state/GameConfig.h"
#include "state/PlayerSecret.h"
#include "state/PrefabConfig.h"
#include "support/GameWorld.h"
#include "support/LogCapture.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenLevelLose.h"
#include "ui/ScreenLevelWin.h"
#include "ui/UIGroup.h"

using namespace Drovik;

namespace {

/// The game scene with an in-memory store, and what these tests look up in it.
struct SceneWorld : GameWorld {
    const PrefabConfig& Prefabs() const { return *_BaseBehaviour::Config()->prefabConfig; }
    UIGroup* Ui() const { return Pool::Get<UIGroup>(); }
};

// A drawn picture's left edge and width along x, in world units.
struct Span {
    float left, width;
};
Span SpanOf(const engine::Node& node) {
    const auto* renderer = node.GetComponent<engine::SpriteRenderer>();
    const float width = renderer->size().x * node.transform().lossyScale().x;
    return {node.transform().position().x - width / 2, width};
}

struct BarCase {
    const char* name;
    std::string (*templateOf)(const PrefabConfig&);
    const char* fill;
};
void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class ShipHitPointBar : public ::testing::TestWithParam<BarCase> {};

}  // namespace

// The fill shrinks toward its left end while the background keeps its size and place.
TEST_P(ShipHitPointBar, FillShrinksFromTheRightOverAFixedBackground) {
    const BarCase c = GetParam();
    SceneWorld scene;
    engine::Node* ship = scene.world.templates().Instantiate(c.templateOf(scene.Prefabs()));
    ASSERT_NE(ship, nullptr);
    HPBar* bar = ship->GetComponent<EntityController>()->hpController.get();
    ASSERT_NE(bar, nullptr);
    engine::Node* background = ship->FindChild("HPBackground");
    engine::Node* fill = bar->node()->FindChild("Fill");
    ASSERT_NE(background, nullptr);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->GetComponent<engine::SpriteRenderer>()->sprite->name, c.fill);
    EXPECT_GT(background->transform().position().y, ship->transform().position().y);

    bar->SetHP(Drovik::BigInteger(200));
    const Span fullFill = SpanOf(*fill), fullBack = SpanOf(*background);
    EXPECT_NEAR(fullFill.left + fullFill.width / 2, fullBack.left + fullBack.width / 2, 1e-4);
    bar->TakeDamage(Drovik::BigInteger(150));
    const Span quarterFill = SpanOf(*fill), quarterBack = SpanOf(*background);
    EXPECT_NEAR(quarterFill.width, fullFill.width / 4, 1e-4);
    EXPECT_NEAR(quarterFill.left, fullFill.left, 1e-4);
    EXPECT_NEAR(quarterBack.width, fullBack.width, 1e-6);
    EXPECT_NEAR(quarterBack.left, fullBack.left, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, ShipHitPointBar,
    ::testing::Values(
        BarCase{"MainShip", [](const PrefabConfig& p) { return p.shipPrefab.front(); }, "hp_bar_player"},
        BarCase{"MergeShip", [](const PrefabConfig& p) { return p.mergeShipPrefab.front(); }, "hp_bar_player"},
        BarCase{"MeleeEnemy", [](const PrefabConfig& p) { return p.meleeEnemyPrefab; }, "hp_bar_enemy"},
        BarCase{"Boss", [](const PrefabConfig& p) { return p.bossPrefab; }, "hp_bar_enemy"}),
    [](const ::testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

TEST(ShipHitPointBar, TheBossBarIsWiderThanAnEnemys) {
    SceneWorld scene;
    engine::Node* enemy = scene.world.templates().Instantiate(scene.Prefabs().meleeEnemyPrefab);
    engine::Node* boss = scene.world.templates().Instantiate(scene.Prefabs().bossPrefab);
    EXPECT_GT(SpanOf(*boss->FindChild("HPBackground")).width, SpanOf(*enemy->FindChild("HPBackground")).width);
}

// A bullet back from its pool is the same picture it was built with.
TEST(BulletPicture, APooledBulletKeepsItsSprite) {
    SceneWorld scene;
    const std::string name = scene.Prefabs().bulletPrefabs.front();
    engine::Node* first = TemplateHelper::Clone(name);
    ASSERT_NE(first, nullptr);
    TemplateHelper::Destroy(first);
    scene.world.Step(1.0 / 60);
    engine::Node* again = TemplateHelper::Clone(name);
    ASSERT_EQ(again, first) << "the pool built a new bullet instead of reusing the recycled one";
    const auto* renderer = again->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->enabled());
    ASSERT_NE(renderer->sprite, nullptr);
    EXPECT_EQ(renderer->sprite->name, "bullet");
}

// The win banner names the level just won, while the player's level has already moved on; the
// HUD follows once the next level starts.
TEST(LevelScreenTexts, TheWinBannerAndTheHudNameTheLevelPlayed) {
    SceneWorld scene;
    UIGroup* ui = scene.Ui();
    auto* hud = dynamic_cast<ScreenInGame*>(ui->ScreenInGame());
    auto* win = dynamic_cast<ScreenLevelWin*>(ui->ScreenLevelWin());
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(win, nullptr);
    scene.world.Step(1.0 / 60);
    EXPECT_EQ(hud->txtLevel->text, "LEVEL 1");

    ASSERT_TRUE(scene.StepUntil([&] { return win->node()->activeSelf(); }, 300));
    EXPECT_EQ(_BaseBehaviour::PlayerData()->level, 2);
    EXPECT_EQ(win->txtLevel->text, "LEVEL 1");
    ASSERT_TRUE(scene.StepUntil([&] { return !win->node()->activeSelf(); }, 30));
    EXPECT_EQ(hud->txtLevel->text, "LEVEL 2");
}

TEST(LevelScreenTexts, TheLoseScreenShowsItsReasonAndCountsDown) {
    SceneWorld scene;
    scene.world.Step(1.0 / 60);
    auto* lose = dynamic_cast<ScreenLevelLose*>(scene.Ui()->ScreenLevelLose());
    ASSERT_NE(lose, nullptr);
    EventController::RaiseEvent(EventName::GAMEPLAY_LEVEL_LOSE, EventParam(nullptr, LoseType::Time));
    ASSERT_TRUE(lose->node()->activeInHierarchy());
    EXPECT_EQ(lose->txtLose->text, "Time\u2019s Up");
    scene.world.Step(1.0 / 60);
    EXPECT_EQ(lose->txtTime->text, "(Auto close in <color=green>5)");
    scene.StepUntil([] { return false; }, 1.5);
    EXPECT_EQ(lose->txtTime->text, "(Auto close in <color=green>3)");
}
