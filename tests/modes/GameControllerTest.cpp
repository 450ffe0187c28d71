/*
 * These tests drive the level scene and its game controller through raised events or direct calls.
 * They then check the results as analytics pushes, counted events and changed save data.
 * ControllerScene ties this together: a recorder is hooked into the services hub before the first
 * frame, so pushes made while the first level starts are captured too. Player, battle and config
 * records are reached through the shared registry, not through the scene, so a test changes them
 * there before it raises its event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventName.h"
#include "core/Pool.h"
#include "features/blessing/BlessingType.h"
#include "services/ServicesController.h"
#include "state/BattleSaveData.h"
#include "state/BlessingActiveData.h"
#include "state/GameConfig.h"
#include "state/MergeShipConfig.h"
#include "support/AnalyticsRecorder.h"
#include "support/LevelScene.h"

using namespace Drovik;

namespace {

/// The level scene with the services hub, started: the first level runs.
struct ControllerScene {
    // The sink has to be added before the step. That step starts the first level, and the replay
    // test counts on its play_level_first_time push being in the recorder.
    ControllerScene() : scene({Row(1, 2)}, true) {
        services = scene.world.CreateNode("Services")->AddComponent<ServicesController>();
        Controllers::Add(services);
        services->AddAnalyticSink(recorder);
        scene.Step();
    }
    int Pushes(const std::string& name) const { return recorder->Count(name); }
    const AnalyticsRecorder::Pushed* LastPush(const std::string& name) const { return recorder->Last(name); }

    // The services hub is given this same pointer, so what it pushes can be read back here through
    // Pushes and LastPush.
    std::shared_ptr<AnalyticsRecorder> recorder = std::make_shared<AnalyticsRecorder>();
    LevelScene scene;
    ServicesController* services = nullptr;
};

}  // namespace

TEST(GameControllerAnalytics, RoundLevelsHaveTheirOwnEvent) {
    ControllerScene s;
    // Checks that the recorder is the sink added last; without it the counts below would say
    // nothing.
    ASSERT_EQ(s.services->Analytics().back(), s.recorder);
    struct Case {
        int32_t level;
        bool pushed;
    };
    // Levels 1, 9 and 10 push, as do the rounder 30, 100 and 2000. 35 and 110 sit just past a
    // pushing level and must stay silent.
    for (const Case& c : {Case{1, true}, Case{9, true}, Case{10, true}, Case{30, true}, Case{35, false},
                          Case{100, true}, Case{110, false}, Case{2000, true}}) {
        const std::string name = "play_level_" + std::to_string(c.level);
        // Counts are compared as a difference because starting the scene may already have pushed
        // for level 1.
        const int before = s.Pushes(name);
        // PushPlayLevelEvent takes no argument and works from the level in the player data, so the
        // level is set there first.
        _BaseBehaviour::PlayerData()->level = c.level;
        s.scene.game->PushPlayLevelEvent();
        EXPECT_EQ(s.Pushes(name) - before, c.pushed ? 1 : 0) << "level " << c.level;
    }
}

TEST(GameControllerAnalytics, AReplayCountsTheAttemptButIsNoFirstTime) {
    ControllerScene s;
    auto player = _BaseBehaviour::PlayerData();
    EXPECT_EQ(s.Pushes("play_level_first_time"), 1) << "the run's first level";
    EXPECT_EQ(player->countPlayLevel, 1);

    // The first argument is the result. A loss leaves the level at 1, which makes the next new
    // game a replay of it.
    s.scene.group->SetGameOver(false, 0, EventParam());
    EXPECT_EQ(player->level, 1) << "a lost level keeps the level";
    const auto* over = s.LastPush("game_over");
    ASSERT_NE(over, nullptr);
    // The argument given to GetBool is the opposite of the expected value, so merely getting it
    // back would fail the check. The win below does the same with false.
    EXPECT_FALSE(over->param.at("result").GetBool(true));

    // The replay raises play_level and the attempt count to 2, while play_level_first_time stays
    // at 1.
    EventController::RaiseEvent(EventName::GAMEPLAY_NEW_GAME);
    EXPECT_EQ(s.Pushes("play_level"), 2);
    EXPECT_EQ(s.Pushes("play_level_first_time"), 1);
    EXPECT_EQ(player->countPlayLevel, 2);

    s.scene.group->SetGameOver(true, 0, EventParam());
    EXPECT_EQ(player->level, 2);
    EXPECT_TRUE(s.LastPush("game_over")->param.at("result").GetBool(false));
}

TEST(GameControllerEquip, GearKindsAndTheStatRefresh) {
    ControllerScene s;
    auto battle = _BaseBehaviour::BattleData();
    // The starting ids are kept because kind 2 must leave both of them as they were.
    const int32_t weapon = battle->equippedItem.weaponId;
    const int32_t armour = battle->equippedItem.armorId;
    const int before = s.scene.events->Count(EventName::GAMEPLAY_UP_STATS);

    // The second argument is the gear kind and the third the item id. Kind 1 sets the weapon, kind
    // 0 the armour, and kind 2 touches neither.
    EventController::RaiseEvent(EventName::EQUIP_GEAR, EventParam(nullptr, 2, 77));
    EXPECT_EQ(battle->equippedItem.weaponId, weapon);
    EXPECT_EQ(battle->equippedItem.armorId, armour);
    EventController::RaiseEvent(EventName::EQUIP_GEAR, EventParam(nullptr, 1, 5));
    EXPECT_EQ(battle->equippedItem.weaponId, 5);
    EventController::RaiseEvent(EventName::EQUIP_GEAR, EventParam(nullptr, 0, 6));
    EXPECT_EQ(battle->equippedItem.armorId, 6);
    // Three events give three refreshes: the one of kind 2 counts as well, although it changed no
    // equipment.
    EXPECT_EQ(s.scene.events->Count(EventName::GAMEPLAY_UP_STATS), before + 3);
}

TEST(GameControllerRoutes, AnUpgradeChangeRecomputesOnlyThePriceItNames) {
    struct Case {
        int32_t kind;
        std::vector<std::string> prices;  // buy, merge, attack, hit points
    };
    // All four prices start at 100, so a row shows which one its kind moves: 1 takes buy to 210, 2
    // takes merge to 204, 3 and 4 take attack or hit points to 101. Kind 5 moves none.
    const Case cases[] = {
        {1, {"210", "100", "100", "100"}},
        {2, {"100", "204", "100", "100"}},
        {3, {"100", "100", "101", "100"}},
        {4, {"100", "100", "100", "101"}},
        {5, {"100", "100", "100", "100"}},
    };
    for (const Case& c : cases) {
        // A new scene for each row keeps one kind's change out of the next.
        ControllerScene s;
        Pool::Get<GameConfig>()->mergeShipConfig = std::make_shared<MergeShipConfig>();
        auto battle = _BaseBehaviour::BattleData();
        battle->buyShipCost = battle->mergeShipCost = 100;
        // With a count of 2 an upgrade price rises by one percent, here from 100 to 101.
        battle->shipUpgradeAtkCount = battle->shipUpgradeHpCount = 2;
        battle->shipUpgradeAtkCost = battle->shipUpgradeHpCost = "100";
        EventController::RaiseEvent(EventName::UPGRADE_CHANGE, EventParam(nullptr, c.kind));
        // Buy and merge costs are numbers and the upgrade costs are strings, so the first two are
        // converted to compare all four at once.
        const std::vector<std::string> prices = {battle->buyShipCost.ToString(), battle->mergeShipCost.ToString(),
                                                 battle->shipUpgradeAtkCost, battle->shipUpgradeHpCost};
        EXPECT_EQ(prices, c.prices) << "kind " << c.kind;
    }
}

TEST(GameControllerRoutes, AdCountsOnTheAttributionListsHaveTheirOwnEvents) {
    ControllerScene s;
    s.scene.game->ListEventInterAdjust = {3};
    s.scene.game->ListEventRewardAdjust = {5};
    // Four events are raised, but only inter with 3 and reward with 5 are on their lists. The
    // crossed pairs show that the two lists are kept apart.
    for (int64_t count : {3, 5})
        for (auto event : {EventName::SERVICE_PUSH_SHOW_INTER, EventName::SERVICE_PUSH_SHOW_REWARD})
            EventController::RaiseEvent(event, EventParam(nullptr, count));
    EXPECT_EQ(s.Pushes("inter_3"), 1);
    EXPECT_EQ(s.Pushes("reward_5"), 1);
    EXPECT_EQ(s.Pushes("inter_5") + s.Pushes("reward_3"), 0) << "counts off the list push nothing";
}

TEST(GameControllerRoutes, ASkippedLevelIsWon) {
    ControllerScene s;
    // Skipping takes the same outcome as a win: one win event, and the level goes from 1 to 2.
    EventController::RaiseEvent(EventName::GAMEPLAY_LEVEL_SKIP);
    EXPECT_EQ(s.scene.events->Count(EventName::GAMEPLAY_LEVEL_WIN), 1);
    EXPECT_EQ(_BaseBehaviour::PlayerData()->level, 2);
}

TEST(GameControllerBlessings, TimersRunOnRealTime) {
    ControllerScene s;
    auto battle = _BaseBehaviour::BattleData();
    battle->dictActiveBlessing[BlessingType::FastReload] = std::make_shared<BlessingActiveData>(true, 0.5f);
    // At this scale 32 frames are only about 0.05 s of game time, so a timer on game time would
    // still be far from its 0.5 s.
    engine::Time::SetTimeScale(0.1f);
    // 27 frames at 60 per second are 0.45 s, just short of the end; the 5 more below make about
    // 0.53 s.
    s.scene.Step(27);
    EXPECT_TRUE(battle->dictActiveBlessing[BlessingType::FastReload]->isActive);
    s.scene.Step(5);
    EXPECT_FALSE(battle->dictActiveBlessing[BlessingType::FastReload]->isActive);
    // Expiry also refills the remaining time, so the entry is ready to be switched on again at
    // full length.
    EXPECT_FLOAT_EQ(battle->dictActiveBlessing[BlessingType::FastReload]->timeRemain, BlessingActiveData::DURATION);

    // With auto-reinforcement an expired blessing is switched on again the next frame.
    battle->isAutoReinforcement = true;
    // Switching on automatically also adds one to this count, hence the value taken before the
    // step.
    const int ups = battle->GetBlessingAdsCount(BlessingType::FastReload);
    s.scene.Step();
    EXPECT_TRUE(battle->dictActiveBlessing[BlessingType::FastReload]->isActive);
    EXPECT_EQ(battle->GetBlessingAdsCount(BlessingType::FastReload), ups + 1);
}
