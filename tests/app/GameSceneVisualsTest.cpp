/*
 * Checks how the battle looks in the built scene: hit point bars, sprites, merge level labels, the
 * boss's distance from the board, and the texts of the level screens. The picture tests
 * instantiate templates named by the configuration and inspect their renderers, while the layout
 * and screen tests step the running battle until a ship or screen appears. SpanOf and BoxOf turn a
 * sprite's size, scale and position into world units, so that pictures can be compared with each
 * other. Each test creates its own SceneWorld before it looks up configuration or screens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/GameScene.h"
#include "battle/EntityController.h"
#include "battle/HPBar.h"
#include "battle/TypeShip.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "core/TemplateHelper.h"
#include "core/_BaseBehaviour.h"
#include "engine/ManualClock.h"
#include "engine/ParticleSystem.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "modes/LoseType.h"
#include "state/GameConfig.h"
#include "state/PlayerSecret.h"
#include "state/PrefabConfig.h"
#include "state/VFXConfig.h"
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
// The node must have a SpriteRenderer, as it is used unchecked. The lossy scale takes in the
// parents' scaling: a sprite 2 units wide at scale 0.5, centred on x = 3, gives a width of 1 and a
// left edge of 2.5.
Span SpanOf(const engine::Node& node) {
    const auto* renderer = node.GetComponent<engine::SpriteRenderer>();
    const float width = renderer->size().x * node.transform().lossyScale().x;
    return {node.transform().position().x - width / 2, width};
}

// The template is given as a function and not as a name, because the cases are built when the
// tests are registered, before a world and its configuration exist.
struct BarCase {
    const char* name;
    std::string (*templateOf)(const PrefabConfig&);
    const char* fill;
};
// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the raw bytes of the struct.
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

    // Sets a full bar of 200 points, whose measurements are the baseline for the damaged bar
    // below.
    bar->SetHP(Drovik::BigInteger(200));
    const Span fullFill = SpanOf(*fill), fullBack = SpanOf(*background);
    EXPECT_NEAR(fullFill.left + fullFill.width / 2, fullBack.left + fullBack.width / 2, 1e-4);
    bar->TakeDamage(Drovik::BigInteger(150));
    const Span quarterFill = SpanOf(*fill), quarterBack = SpanOf(*background);
    // 200 - 150 leaves 50 points, a quarter of the full width. With the left edge fixed the centre
    // has to move: a fill from -1 to 1 becomes one from -1 to -0.5, centred on -0.75.
    EXPECT_NEAR(quarterFill.width, fullFill.width / 4, 1e-4);
    EXPECT_NEAR(quarterFill.left, fullFill.left, 1e-4);
    EXPECT_NEAR(quarterBack.width, fullBack.width, 1e-6);
    EXPECT_NEAR(quarterBack.left, fullBack.left, 1e-6);
}

// The last lambda supplies each case's test name suffix, so names must be unique and made of
// letters, digits or underscores.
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
    // Lets a frame pass between giving the bullet back and asking for one again, as happens in
    // play.
    scene.world.Step(1.0 / 60);
    engine::Node* again = TemplateHelper::Clone(name);
    // Getting the same node back proves the bullet was recycled; a newly built one would say
    // nothing about what the pool preserves.
    ASSERT_EQ(again, first) << "the pool built a new bullet instead of reusing the recycled one";
    const auto* renderer = again->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->enabled());
    ASSERT_NE(renderer->sprite, nullptr);
    EXPECT_EQ(renderer->sprite->name, "bullet_main");
}

// Every ship, bullet and effect the battle clones is drawn from a picture, and a family's
// members look apart: the flagships per id, the merge ships per level, the two enemy kinds.
TEST(ScenePictures, EveryTemplateHasAPictureOfItsOwn) {
    SceneWorld scene;
    const PrefabConfig& p = scene.Prefabs();
    // Answers the sprite's image path, or a message saying what is absent. Such a message doesn't
    // start with "sprites/", so the prefix check below fails and prints the reason.
    auto picture = [&](const std::string& name) -> std::string {
        engine::Node* node = scene.world.templates().Instantiate(name);
        if (!node) return "no template " + name;
        const auto* renderer = node->GetComponent<engine::SpriteRenderer>();
        if (!renderer || !renderer->sprite) return "no sprite on " + name;
        return renderer->sprite->image;
    };
    std::vector<std::string> names = p.shipPrefab;
    names.insert(names.end(), p.mergeShipPrefab.begin(), p.mergeShipPrefab.end());
    names.insert(names.end(), p.bulletPrefabs.begin(), p.bulletPrefabs.end());
    // The elements of a braced list in a range-for must share one type, so the literal is wrapped
    // in std::string.
    for (const std::string& name : {p.meleeEnemyPrefab, p.rangeEnemyPrefab, p.bossPrefab, std::string("Bullet/Tap")})
        names.push_back(name);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(picture(name).rfind("sprites/", 0), 0u) << picture(name);
    }
    // Compares only the first and last of the family, so the list needs at least two entries: a
    // single one would be compared with itself and fail.
    EXPECT_NE(picture(p.shipPrefab.front()), picture(p.shipPrefab.back()));
    EXPECT_NE(picture(p.mergeShipPrefab.front()), picture(p.mergeShipPrefab.back()));
    EXPECT_NE(picture(p.meleeEnemyPrefab), picture(p.rangeEnemyPrefab));
    const VFXConfig& vfx = *_BaseBehaviour::Config()->vfxConfig;
    // Effects hold their sprite in a ParticleSystem and not in a SpriteRenderer, so the picture
    // lambda can't check them.
    for (const std::string& name : {vfx.mergeShipParticle, vfx.effectAtkUp, vfx.effectHpUp, vfx.effectMainShipDead,
                                    vfx.effectBuy, vfx.effectBuyEnd}) {
        SCOPED_TRACE(name);
        engine::Node* node = scene.world.templates().Instantiate(name);
        ASSERT_NE(node, nullptr);
        const auto* particles = node->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        ASSERT_NE(particles->sprite, nullptr);
        EXPECT_FALSE(particles->sprite->image.empty());
    }
}

// Every merge ship carries its merge level in writing, kept when the board sets its entity level.
TEST(ScenePictures, EveryMergeShipShowsItsMergeLevel) {
    SceneWorld scene;
    const std::vector<std::string>& names = scene.Prefabs().mergeShipPrefab;
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        engine::Node* node = scene.world.templates().Instantiate(names[i]);
        ASSERT_NE(node, nullptr);
        // Every ship gets entity level 1, while its label must follow its place in the list: the
        // third template still reads "Lv 3".
        node->GetComponent<EntityController>()->SetLevel(1);
        const auto* text = node->GetComponentInChildren<engine::TextMesh>(true);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, "Lv " + std::to_string(i + 1));
    }
}

namespace {
// A drawn picture's box in world units.
struct Box {
    float left, bottom, right, top;
    // Two boxes overlap when their ranges cross on both axes. The comparisons are strict, so boxes
    // that merely share an edge, one ending at x = 2 where the other starts, don't count.
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};
Box BoxOf(const engine::Node& node) {
    const auto* renderer = node.GetComponent<engine::SpriteRenderer>();
    const engine::Vector3 at = node.transform().position(), scale = node.transform().lossyScale();
    // Without a renderer the box has no size and shrinks to the node's position, which still
    // overlaps a box that strictly contains that point.
    const engine::Vector2 size = renderer ? renderer->size() : engine::Vector2{};
    const float w = size.x * scale.x / 2, h = size.y * scale.y / 2;
    return {at.x - w, at.y - h, at.x + w, at.y + h};
}
}  // namespace

// The boss closes in until the main ship is in its range: all the while it stays clear of the
// merge board's berths and of the main ship, and the main ship of the board.
TEST(BattleLayout, TheBossNeverCoversTheBoardOrTheMainShip) {
    SceneWorld scene;
    std::vector<Box> berths;
    for (auto* renderer : scene.world.FindObjectsOfType<engine::SpriteRenderer>())
        if (renderer->sprite && renderer->sprite->name == "merge_slot") berths.push_back(BoxOf(*renderer->node()));
    // Guards the loops over the berths: if the sprite's name changed, an empty list would make
    // every overlap check pass unseen.
    ASSERT_EQ(berths.size(), 15u);
    // Answers the first active entity of the type, or null. Inactive ones are passed over, so a
    // ship that is present but not in play doesn't count.
    auto find = [&](TypeShip type) -> EntityController* {
        for (auto* entity : scene.world.FindObjectsOfType<EntityController>())
            if (entity->typeShip == type && entity->node()->activeInHierarchy()) return entity;
        return nullptr;
    };
    ASSERT_TRUE(scene.StepUntil([&] { return find(TypeShip::MainShip) != nullptr; }, 5));
    // Measured once and used for the whole fight, so the checks below compare the boss with the
    // place the main ship held at this moment.
    const Box mainShip = BoxOf(*find(TypeShip::MainShip)->node());
    for (const Box& berth : berths) EXPECT_FALSE(mainShip.Overlaps(berth));
    ASSERT_TRUE(scene.StepUntil([&] { return find(TypeShip::Boss) != nullptr; }, 240)) << "no boss fight";
    float lowest = 1e9f;
    int frames = 0;
    // The boss is looked up again each frame instead of keeping the pointer, since it may sink
    // during the fight. The loop ends when none is active or after 1200 frames, 20 seconds at 60 a
    // second.
    for (EntityController* boss = find(TypeShip::Boss); boss && frames < 60 * 20; boss = find(TypeShip::Boss)) {
        const Box box = BoxOf(*boss->node());
        lowest = std::min(lowest, box.bottom);
        // An assertion stops the test at the first overlapping frame, where an expectation could
        // repeat the failure for each frame that follows.
        ASSERT_FALSE(box.Overlaps(mainShip)) << "frame " << frames;
        for (const Box& berth : berths) ASSERT_FALSE(box.Overlaps(berth)) << "frame " << frames;
        scene.world.Step(1.0 / 60);
        ++frames;
    }
    // A boss that stayed far away would pass every overlap check, so its lower edge must also have
    // come within 2 units above the main ship's top, or lower.
    EXPECT_LT(lowest, mainShip.top + 2.0f) << "the boss never closed in";
}

// The win banner names the level just won, while the player's level has already moved on; the
// HUD follows once the next level starts.
TEST(LevelScreenTexts, TheWinBannerAndTheHudNameTheLevelPlayed) {
    SceneWorld scene;
    UIGroup* ui = scene.Ui();
    // The casts give null if the group hands out a screen of another type, which the assertions
    // catch before the texts are read.
    auto* hud = dynamic_cast<ScreenInGame*>(ui->ScreenInGame());
    auto* win = dynamic_cast<ScreenLevelWin*>(ui->ScreenLevelWin());
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(win, nullptr);
    scene.world.Step(1.0 / 60);
    EXPECT_EQ(hud->txtLevel->text, "LEVEL 1");

    ASSERT_TRUE(scene.StepUntil([&] { return win->node()->activeSelf(); }, 300));
    // The player's level is already 2 while the banner must still say 1, so a banner that read the
    // current level would fail here.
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
    // Raises the loss directly instead of waiting for a level to time out. The screen is checked
    // before the next step, so it has to open within this call.
    EventController::RaiseEvent(EventName::GAMEPLAY_LEVEL_LOSE, EventParam(nullptr, LoseType::Time));
    ASSERT_TRUE(lose->node()->activeInHierarchy());
    // The expected text uses the typographic apostrophe, so a plain one in the screen's text would
    // not match.
    EXPECT_EQ(lose->txtLose->text, "Time\u2019s Up");
    scene.world.Step(1.0 / 60);
    EXPECT_EQ(lose->txtTime->text, "(Auto close in <color=green>5)");
    // The condition is never true, so this simply runs the scene for 1.5 seconds, and the result
    // is ignored.
    scene.StepUntil([] { return false; }, 1.5);
    // About 1.52 seconds have passed since the loss, which leaves 3.48 and shows 3, while 4.98
    // after the first frame showed 5. Both fit rounding to the nearest second; rounding up would
    // give 4 here and rounding down 4 there.
    EXPECT_EQ(lose->txtTime->text, "(Auto close in <color=green>3)");
}
