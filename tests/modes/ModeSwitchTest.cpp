// The two halves of the scene, the background music and its filter, the drifting islands and
// the background that a won level changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/effects/VFXController.h"
#include "core/EventName.h"
#include "engine/AudioLowPassFilter.h"
#include "engine/AudioSource.h"
#include "engine/Sprite.h"
#include "engine/SpriteCatalog.h"
#include "engine/SpriteRenderer.h"
#include "features/research/ResearchSaveData.h"
#include "modes/Game.h"
#include "modes/GameModeManager.h"
#include "state/BattleSaveData.h"
#include "state/VFXConfig.h"
#include "support/EventRecorder.h"
#include "support/LevelScene.h"
#include "support/LogCapture.h"
#include "ui/BackgroundAnim.h"
#include "ui/IslandPattern.h"

using namespace Drovik;

namespace {

/// Both halves of the scene under one event controller: the battle group and the battle UI
/// with one screen that has ambient sound, the mode objects of each half, and the effects
/// service with its music source and filter.
struct ModeScene {
    // The configuration goes into the Pool before the scene loads, so it is already there when the
    // components wake.
    ModeScene() {
        world.logSinks().SetStderr(false);
        auto config = std::make_shared<GameConfig>();
        config->vfxConfig = std::make_shared<VFXConfig>();
        config->vfxConfig->soundMainBg = {"music_main", 90};
        config->vfxConfig->soundSalvageBg = {"music_salvage", 80};
        Pool::Set(config);
        world.LoadScene([this](engine::World& w) {
            engine::Node* root = w.CreateNode("EventController");
            root->AddComponent<EventController>();
            events = root->AddChild("Events")->AddComponent<EventRecorder>();
            engine::Node* fx = root->AddChild("Vfx");
            vfx = fx->AddComponent<Drovik::VFXController>();
            vfx->audioBg = music = fx->AddComponent<engine::AudioSource>();
            music->loop = true;
            vfx->audioLowPassFilter = filter = fx->AddComponent<engine::AudioLowPassFilter>();

            modes = root->AddChild("GameMode")->AddComponent<GameModeManager>();
            // Walks pointers to six GameModeManager fields, creates a node for each and assigns
            // it. The first entry spells out std::pair because the element type is deduced from
            // it; the bare braces after it are converted to that type, which works because the six
            // fields share one type.
            for (auto [field, name] : {std::pair{&GameModeManager::bgMain, "BgMain"}, {&GameModeManager::mainCam, "MainCam"},
                                       {&GameModeManager::camUIMain, "UiCamMain"}, {&GameModeManager::bgSalvage, "BgSalvage"},
                                       {&GameModeManager::salvageCam, "SalvageCam"},
                                       {&GameModeManager::camUISalvage, "UiCamSalvage"}})
                modes->*field = root->AddChild(name);

            engine::Node* battle = root->AddChild("GamePlay");
            group = battle->AddComponent<GamePlayGroup>();
            engine::Node* uiNode = root->AddChild("UI");
            ui = uiNode->AddComponent<UIGroup>();
            shop = uiNode->AddChild("Shop")->AddComponent<ScreenUI>();
            shop->isHaveAmbientSound = true;
            shop->node()->SetActive(false);
            // Registered by the root under its class when the scene starts.
            uiNode->AddChild("InGame")->AddComponent<ScreenInGame>();
        });
        // One frame lets the start code run before a test looks at the scene; the first test
        // expects the main mode and its music to be set by then.
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1.0 / 60);
    }
    bool On(const engine::Ref<engine::Node>& part) const { return part->activeSelf(); }
    // The clip is checked before its name is read, so a source without a clip gives no name
    // instead of dereferencing null.
    std::string Playing() const { return music->isPlaying() && music->clip ? music->clip->name : ""; }

    engine::World world;
    EventRecorder* events = nullptr;
    Drovik::VFXController* vfx = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioLowPassFilter* filter = nullptr;
    GameModeManager* modes = nullptr;
    GamePlayGroup* group = nullptr;
    UIGroup* ui = nullptr;
    ScreenUI* shop = nullptr;
};

}  // namespace

// Goes from the main mode to salvage, back, and to salvage again. That covers both directions and
// a second entry into salvage, where something left over from the first visit would show.
TEST(ModeSwitch, EachModeHasItsObjectsCamerasAndMusic) {
    ModeScene scene;
    // The battle group's start puts the scene in the main mode.
    EXPECT_EQ(scene.modes->gameMode, GamePlayMode::Main);
    EXPECT_EQ(scene.Playing(), "music_main");

    struct Case {
        GamePlayMode mode;
        bool main;
        const char* music;
    };
    for (Case c : {Case{GamePlayMode::Salvage, false, "music_salvage"}, Case{GamePlayMode::Main, true, "music_main"},
                   Case{GamePlayMode::Salvage, false, "music_salvage"}}) {
        // Taken before the switch because the scene's start has already played the main track.
        const int playsBefore = scene.music->playCount();
        scene.modes->SetNewMode(c.mode);
        SCOPED_TRACE(c.music);
        EXPECT_EQ(scene.modes->gameMode, c.mode);
        EXPECT_EQ(scene.On(scene.modes->bgMain), c.main);
        EXPECT_EQ(scene.On(scene.modes->mainCam), c.main);
        EXPECT_EQ(scene.On(scene.modes->camUIMain), c.main);
        EXPECT_EQ(scene.group->node()->activeSelf(), c.main);
        EXPECT_EQ(scene.ui->node()->activeSelf(), c.main);
        EXPECT_EQ(scene.On(scene.modes->bgSalvage), !c.main);
        EXPECT_EQ(scene.On(scene.modes->salvageCam), !c.main);
        EXPECT_EQ(scene.On(scene.modes->camUISalvage), !c.main);
        EXPECT_EQ(scene.Playing(), c.music);
        EXPECT_EQ(scene.music->playCount(), playsBefore + 1) << "the music starts again";
    }
}

// Two conditions decide the cutoff: an ambient screen is open, and the battle UI that holds it is
// on. The test changes one at a time.
TEST(ModeSwitch, TheMusicIsMuffledWhileAnAmbientScreenOfTheBattleIsOpen) {
    ModeScene scene;
    EXPECT_FLOAT_EQ(scene.filter->cutoffFrequency, Drovik::VFXController::OPEN_CUTOFF);
    scene.shop->Show();
    scene.Step();
    EXPECT_FLOAT_EQ(scene.filter->cutoffFrequency, Drovik::VFXController::AMBIENT_CUTOFF);
    // The salvage mode switches the battle UI off, its open screen with it.
    scene.modes->SetNewMode(GamePlayMode::Salvage);
    scene.Step();
    EXPECT_FLOAT_EQ(scene.filter->cutoffFrequency, Drovik::VFXController::OPEN_CUTOFF);
    // Show is not called again: the shop still counts as open inside the UI, so switching the UI
    // back on is enough to muffle the music.
    scene.modes->SetNewMode(GamePlayMode::Main);
    scene.Step();
    EXPECT_FLOAT_EQ(scene.filter->cutoffFrequency, Drovik::VFXController::AMBIENT_CUTOFF);
    scene.shop->Hide();
    scene.Step();
    EXPECT_FLOAT_EQ(scene.filter->cutoffFrequency, Drovik::VFXController::OPEN_CUTOFF);
}

// Two seconds in salvage must leave the timer at 5, and one second after the return must bring it
// to about 4, so the time spent away is not caught up. The tolerance of 0.05 s is three frames.
TEST(ModeSwitch, TheSalvageModeHaltsTheBossTimerUntilTheReturn) {
    ModeScene scene;
    scene.group->bossTime = 5;
    scene.group->isCountingBossTime = true;
    scene.modes->SetNewMode(GamePlayMode::Salvage);
    scene.Step(120);
    EXPECT_FLOAT_EQ(scene.group->bossTime, 5);
    scene.modes->SetNewMode(GamePlayMode::Main);
    scene.Step(60);
    EXPECT_NEAR(scene.group->bossTime, 4, 0.05);
}

// The level chosen on the manager has to land in the research record, since that is the number a
// new salvage game starts from.
TEST(ModeSwitch, EnterSalvageStartsTheChosenLevel) {
    ModeScene scene;
    scene.modes->level = 4;
    scene.modes->EnterSalvage();
    EXPECT_EQ(Pool::Get<ResearchSaveData>()->salvageLevel, 4);
    EXPECT_EQ(scene.events->Count(EventName::EVENTRNS_NEW_GAME), 1);
}

namespace {

constexpr const char* ISLAND = "Island/Test";

/// The level scene with three background sets, each with one island picture of its own, and
/// an island template with two pictures.
struct IslandScene : LevelScene {
    // The base scene is built first. What is added here is in place before a test's first Step,
    // when the level starts and the first island is made.
    IslandScene() : LevelScene({Row(1, 2), Row(2, 2), Row(3, 2), Row(4, 2)}, true) {
        auto config = Pool::Get<GameConfig>();
        engine::SpriteCatalog& sprites = world.Local<engine::SpriteCatalog>();
        // The letter ties a background to its picture, as "Bg/B" to "rockB". With one picture per
        // set, the art on an island shows which set was in force, with no chance involved.
        for (const char* set : {"A", "B", "C"}) {
            IslandSpriteData data;
            data.bgPrefab = std::string("Bg/") + set;
            data.listSprite = {std::string("rock") + set};
            config->islandSpriteData.push_back(data);
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = data.listSprite.front();
            sprites.Add(sprite);
            world.templates().Register(data.bgPrefab, [](engine::Node& root) { root.AddComponent<engine::SpriteRenderer>(); });
        }
        world.templates().Register(ISLAND, [](engine::Node& root) {
            auto* drift = root.AddComponent<IslandPattern>();
            for (int i = 0; i < 2; ++i) drift->listSprIsland.emplace_back(root.AddChild("Rock")->AddComponent<engine::SpriteRenderer>());
        });
        group->listIslandPattern = {ISLAND};
        engine::Node* holder = group->node()->AddChild("Background");
        background = holder->AddComponent<BackgroundAnim>();
        background->bgHolder = holder;
        group->bgAnim = background;
        // Set A's background is placed by hand to match the first entry of the list, so the first
        // win has to move on to B.
        world.templates().Instantiate("Bg/A", holder);
    }
    // Entries whose node is gone are skipped. The raw pointers are good for the moment only; a
    // test that steps on and still needs an island keeps a Ref to it.
    std::vector<engine::Node*> Islands() const {
        std::vector<engine::Node*> out;
        for (const auto& ref : group->listIsland)
            if (engine::Node* island = ref.get()) out.push_back(island);
        return out;
    }
    // Gives the sprite name shared by the island's pictures, or "mixed" if one has no sprite or
    // differs from the first. The loop visits the first picture too, so its sprite is known to
    // exist when the name is read. The picture list must not be empty.
    std::string ArtOf(engine::Node* island) const {
        const auto* drift = island->GetComponent<IslandPattern>();
        const engine::SpriteRenderer* first = drift->listSprIsland.front().get();
        for (const auto& renderer : drift->listSprIsland)
            if (!renderer->sprite || renderer->sprite != first->sprite) return "mixed";
        return first->sprite->name;
    }
    BackgroundAnim* background = nullptr;
};

}  // namespace

// The times follow from the path: from y = 10 down to -6 is 16 units, which at half a unit a
// second takes 32 s. The list is then empty for about 8 s, until the next island at 40 s.
TEST(Islands, OneComesAtTheLevelStartAndOneEveryFortySecondsOfGameTime) {
    IslandScene scene;
    scene.Step();
    ASSERT_EQ(scene.Islands().size(), 1u);
    engine::Node* first = scene.Islands().front();
    EXPECT_EQ(first->parent(), scene.group->node());
    EXPECT_EQ(scene.ArtOf(first), "rockA");
    // A second start while the routine runs starts no second routine.
    scene.group->StartIslandSpawn();
    scene.Step();
    EXPECT_EQ(scene.Islands().size(), 1u);

    // It drifts half a unit a second, and below y = -6 (32 s on) it leaves the list and goes.
    scene.world.Step(1.0 / 60);
    const float y0 = first->transform().position().y;
    for (int i = 0; i < 60; ++i) scene.world.Step(1.0 / 60);
    EXPECT_NEAR(y0 - first->transform().position().y, 0.5f, 0.01f);
    // The Ref notices when the node is destroyed, which the raw pointer cannot.
    const engine::Ref<engine::Node> gone(first);
    ASSERT_TRUE(scene.StepUntil([&] { return !gone.alive(); }, 32));
    EXPECT_TRUE(scene.Islands().empty());
    EXPECT_GT(engine::Time::time(), 31.0);

    // The next one comes 40 s after the first, at the top.
    ASSERT_TRUE(scene.StepUntil([&] { return !scene.Islands().empty(); }, 9));
    EXPECT_NEAR(engine::Time::time(), 40.0, 0.1);
    EXPECT_NEAR(scene.Islands().front()->transform().position().y, 10, 0.01f);
}

// Three wins in a row lead from set A to B, C and back to A. The pass for A is the one that proves
// the wrap.
TEST(Islands, AWinVanishesThemAndTheNextLevelTakesTheNextBackgroundWrappingAfterTheLast) {
    IslandScene scene;
    scene.Step();
    for (const char* expected : {"rockB", "rockC", "rockA"}) {
        SCOPED_TRACE(expected);
        ASSERT_EQ(scene.Islands().size(), 1u);
        engine::Node* oldBackground = scene.background->bgHolder->children().front().get();
        scene.group->SetGameOver(true, 0, EventParam());
        EXPECT_TRUE(scene.Islands().empty()) << "the game over takes them at once";
        // The next background comes first; the old one fades out over 2 real seconds and goes.
        engine::Node* newBackground = scene.background->bgHolder->children().front().get();
        EXPECT_NE(newBackground, oldBackground);
        const engine::Ref<engine::Node> old(oldBackground);
        // After 60 frames the old background must still exist but be well faded; 65 frames more
        // take it past the end of the fade.
        scene.Step(60);
        EXPECT_TRUE(old.alive());
        EXPECT_LT(old->GetComponent<engine::SpriteRenderer>()->color.a, 0.6f);
        scene.Step(65);
        EXPECT_FALSE(old.alive());

        // The game over only clears the islands and changes the background. It takes the new game
        // event to bring an island with the new set's picture.
        EventController::RaiseEvent(EventName::GAMEPLAY_NEW_GAME);
        scene.Step();
        ASSERT_EQ(scene.Islands().size(), 1u);
        EXPECT_EQ(scene.ArtOf(scene.Islands().front()), expected);
    }
}

TEST(Islands, AfterTheSalvageModeTheyComeBackOnlyWithTheNextLevel) {
    IslandScene scene;
    engine::Node* modeNode = scene.world.CreateNode("GameMode");
    auto* modes = modeNode->AddComponent<GameModeManager>();
    modes->LocateGroup();
    scene.Step();
    ASSERT_EQ(scene.Islands().size(), 1u);
    // Both switches happen without a frame between them, and even that is enough to end the spawn
    // routine.
    modes->SetNewMode(GamePlayMode::Salvage);
    modes->SetNewMode(GamePlayMode::Main);
    const engine::Ref<engine::Node> first(scene.Islands().front());
    // Once the first island is gone its Ref gives null, which no listed island equals, so a
    // newcomer is still noticed then.
    const auto another = [&] {
        for (engine::Node* island : scene.Islands())
            if (island != first.get()) return true;
        return false;
    };
    // A start finds the routine counted as started and brings nothing either.
    scene.group->StartIslandSpawn();
    // The wait of 45 s is longer than the 40 s between islands, so a routine that was still
    // running would have brought one.
    EXPECT_FALSE(scene.StepUntil(another, 45)) << "the routine ended with the switch";
    EXPECT_TRUE(scene.group->isStartSpawnIsland);

    // A game over followed by a new game gets the routine going again, although isStartSpawnIsland
    // was still set.
    scene.group->SetGameOver(false, 0, EventParam());
    EventController::RaiseEvent(EventName::GAMEPLAY_NEW_GAME);
    scene.Step();
    ASSERT_EQ(scene.Islands().size(), 1u);
    EXPECT_NE(scene.Islands().front(), first.get());
}

TEST(Flagship, ASavedShipTheTemplatesLackFallsBackToTheFirstAndTheLevelIsDecided) {
    LevelScene scene({Row(1, 2)}, true);
    LogCapture log(scene.world);
    // Set before the first Step, because the flagship is created from the record when the level
    // starts.
    _BaseBehaviour::BattleData()->equippedItem.shipId = 7;
    scene.Step();
    ASSERT_NE(scene.group->ship.get(), nullptr);
    EXPECT_EQ(_BaseBehaviour::BattleData()->equippedItem.shipId, 1) << "the record is mended";
    EXPECT_EQ(log.Count(engine::LogKind::Error, "first flagship"), 1);

    // The ship is brought to zero by hand and the check is raised directly, so no enemy is needed.
    // The frames after it leave time for the loss to be announced, which must happen once.
    scene.group->ship->hpController->SetCurrentHP(0);
    EventController::RaiseEvent(EventName::GAMEPLAY_CHECKLOSE);
    scene.Step(150);
    EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_LEVEL_LOSE), 1);
}
