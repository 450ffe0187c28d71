/*
 * Plays levels from start to finish and checks that a level is decided exactly once, whether by
 * clearing the boss, by the ship sinking or by the boss timer. ReachBoss brings a scene to the
 * boss wave and Sink reports a destroyed ship; the tests combine them in different orders and then
 * read the event log, the shared records, the current screen and the time scale. Waits of 180
 * frames, three seconds, outlast the two-second delay of a sinking, so a late second result would
 * show up. The last test covers the camera zoom.
 */
#include <gtest/gtest.h>

#include "core/EventName.h"
#include "modes/Game.h"
#include "modes/LoseType.h"
#include "state/BattleSaveData.h"
#include "support/LevelScene.h"

using namespace Drovik;

namespace {

/// The run's first level started by the game controller, its first four waves cleared and the
/// boss on the field.
void ReachBoss(LevelScene& scene) {
    // The ASSERT macros need a void function, and a failed one leaves only this helper, not the
    // test that called it.
    scene.Step();
    ASSERT_EQ(scene.events->Count(EventName::GAMEPLAY_NEW_GAME), 1);
    for (int32_t wave = 1; wave <= 4; ++wave) scene.ClearWave(wave);
    ASSERT_EQ(scene.waves->curWave, 5);
    // Reaching wave 5 is not enough: the countdown may start some frames later, and the tests
    // change bossTime only once it runs.
    ASSERT_TRUE(scene.StepUntil([&] { return scene.group->isCountingBossTime; }));
}

// Looked up on every call, because a new game brings a fresh ship and a kept pointer could be
// stale.
EntityController* MainShip(LevelScene& scene) { return scene.group->ship.get(); }

/// The main ship sinks the way a hit reports it.
void Sink(LevelScene& scene) {
    // Health goes to zero before the event, since the check goes by the ship's current health. The
    // same event at 5 HP has no effect, as the sinking test shows.
    MainShip(scene)->hpController->SetCurrentHP(0);
    EventController::RaiseEvent(EventName::GAMEPLAY_CHECKLOSE);
}

}  // namespace

TEST(LevelFlow, NewGameThroughTheWavesAndTheBossWinsOnce) {
    // Two rows are needed because this test wins level 1 and goes on into level 2.
    LevelScene scene({Row(1, 2), Row(2, 2)}, true);
    _BaseBehaviour::PlayerData()->level = 1;
    ReachBoss(scene);
    ASSERT_NE(MainShip(scene), nullptr);
    EXPECT_EQ(MainShip(scene)->node()->parent(), scene.group->mainShip.get());
    EXPECT_EQ(scene.group->GameState.get(), scene.ui->ScreenInGame());

    // Wave 5 is the last, so clearing it moves curWave to 6 and wins the level.
    scene.ClearWave(5);
    EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_LEVEL_WIN), 1);
    EXPECT_EQ(scene.waves->curWave, 6);
    EXPECT_TRUE(scene.group->IsWin());
    EXPECT_EQ(_BaseBehaviour::PlayerData()->level, 2);
    EXPECT_EQ(_BaseBehaviour::Game()->BgIndex, 1);
    EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_UPDATE_QUEST), 1);
    EXPECT_TRUE(scene.waves->enemies.empty());

    // The level is decided: a later loss or win of it changes nothing.
    Sink(scene);
    scene.group->SetGameOver(true, 0, EventParam());
    scene.Step(180);
    EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_LEVEL_WIN), 1);
    EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_LEVEL_LOSE), 0);
    EXPECT_EQ(_BaseBehaviour::Game()->BgIndex, 1);
    // Sinking after the win must not start the slow motion either.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // The next new game starts level 2 from its first wave with a fresh ship.
    EventController::RaiseEvent(EventName::GAMEPLAY_NEW_GAME);
    EXPECT_FALSE(_BaseBehaviour::Game()->isGameOver);
    EXPECT_EQ(scene.waves->waveData->id, 2);
    // After a win the new level begins at wave 1, unlike the replay after a boss loss, which
    // begins at wave 4.
    EXPECT_EQ(scene.waves->curWave, 1);
    ASSERT_NE(MainShip(scene), nullptr);
    EXPECT_TRUE(MainShip(scene)->node()->activeInHierarchy());
    EXPECT_FALSE(scene.group->isCountingBossTime);
}

TEST(LevelFlow, ASunkMainShipLosesTwoRealSecondsLaterInSlowMotion) {
    LevelScene scene({Row(1, 3)}, true);
    scene.Step();
    // Two cleared waves put the ship in wave 3, away from the boss, so the loss must not be marked
    // as a boss loss at the end.
    scene.ClearWave(1);
    scene.ClearWave(2);
    ASSERT_EQ(scene.waves->curWave, 3);

    // Afloat: a hit changes nothing.
    auto record = std::make_shared<EntityInfo>();
    record->HP = 100;
    MainShip(scene)->SetInfo(record);
    // Current health is set after the record, so the check sees a damaged ship that is still
    // afloat.
    MainShip(scene)->hpController->SetCurrentHP(5);
    EventController::RaiseEvent(EventName::GAMEPLAY_CHECKLOSE);
    EXPECT_FALSE(_BaseBehaviour::Game()->isGameOver);

    const double sunkAt = engine::Time::realtimeSinceStartup();
    Sink(scene);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    // A repeated report must neither restart the delay nor add a second loss; the 2.0 s below are
    // measured from the first one.
    Sink(scene);  // further hits on the sunk ship
    // 110 frames are about 1.83 real seconds, just short of the delay.
    scene.Step(110);
    EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_LEVEL_LOSE), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    ASSERT_TRUE(scene.StepUntil([&] { return scene.events->Count(EventName::GAMEPLAY_LEVEL_LOSE) > 0; }, 1));
    scene.Step(180);

    ASSERT_EQ(scene.events->Count(EventName::GAMEPLAY_LEVEL_LOSE), 1);
    const auto* lose = scene.events->Last(EventName::GAMEPLAY_LEVEL_LOSE);
    EXPECT_EQ(lose->param.p0.GetEnum<LoseType>(), LoseType::Dead);
    // The tolerance is two frames. On game time at scale 0.1 the same delay would take 20 real
    // seconds.
    EXPECT_NEAR(lose->realTime - sunkAt, 2.0, 1.0 / 30);
    EXPECT_FLOAT_EQ(lose->timeScale, 0.1f) << "slow until the lose event";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "restored by it";
    EXPECT_EQ(scene.group->GameState.get(), scene.ui->ScreenLevelLose());
    EXPECT_FALSE(scene.group->IsWin());
    EXPECT_EQ(_BaseBehaviour::PlayerData()->level, 1);
    EXPECT_EQ(_BaseBehaviour::Game()->BgIndex, 0);
    EXPECT_FALSE(_BaseBehaviour::BattleData()->isLoseBossFight) << "not lost at the boss";
}

TEST(LevelFlow, TheBossTimerRunningOutLosesAtOnce) {
    LevelScene scene({Row(1, 2)}, true);
    ReachBoss(scene);
    EXPECT_FLOAT_EQ(scene.group->bossTime, 20.0f);
    // Leaves about three frames on the timer instead of 20 seconds.
    scene.group->bossTime = 0.05f;
    const int losesBefore = scene.events->Count(EventName::GAMEPLAY_LEVEL_LOSE);
    ASSERT_TRUE(scene.StepUntil([&] { return scene.group->bossTime <= 0; }, 1));
    // One more frame leaves room for the loss to follow the timer, yet is far too short for the
    // two-second delay of a sinking.
    scene.Step();
    ASSERT_EQ(scene.events->Count(EventName::GAMEPLAY_LEVEL_LOSE), losesBefore + 1);
    const auto* lose = scene.events->Last(EventName::GAMEPLAY_LEVEL_LOSE);
    EXPECT_EQ(lose->param.p0.GetEnum<LoseType>(), LoseType::Time);
    EXPECT_FALSE(scene.group->isCountingBossTime);
    EXPECT_TRUE(_BaseBehaviour::BattleData()->isLoseBossFight);

    // The ship sinking just after changes nothing, and the replay starts on wave 4.
    Sink(scene);
    scene.Step(180);
    EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_LEVEL_LOSE), 1);
    EventController::RaiseEvent(EventName::GAMEPLAY_NEW_GAME);
    // The replay goes back to the wave before the boss, neither to wave 1 nor straight to wave 5.
    EXPECT_EQ(scene.waves->curWave, 4);
}

TEST(LevelFlow, TheTimerRunningOutDuringTheSinkDelayGivesOneLoss) {
    LevelScene scene({Row(1, 2)}, true);
    ReachBoss(scene);
    Sink(scene);
    // The timer ends inside the two-second delay. The sinking came first, so it decides the loss
    // type and no Time loss follows.
    scene.group->bossTime = 0;
    scene.Step(180);
    ASSERT_EQ(scene.events->Count(EventName::GAMEPLAY_LEVEL_LOSE), 1);
    EXPECT_EQ(scene.events->Last(EventName::GAMEPLAY_LEVEL_LOSE)->param.p0.GetEnum<LoseType>(), LoseType::Dead);
    EXPECT_EQ(_BaseBehaviour::Game()->BgIndex, 0);
}

TEST(LevelFlow, TheCameraZoomFreezesTheBattleAndComesBack) {
    LevelScene scene({Row(1, 2)});
    scene.Step();  // the group remembers the camera's size and place
    engine::Node* target = scene.world.CreateNode("Bought");
    target->transform().SetPosition({3, -4, 0});
    scene.group->CameraZoomEffect(target);
    scene.Step();
    // Game time stands still here, so the zoom has to run on real time or it would never finish.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    scene.Step(90);  // 1.5 real seconds: moved and zoomed in
    // The battle goes on while the camera is still zoomed in on the target; only later does the
    // camera return.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_NEAR(scene.camera->orthographicSize, 2.0f, 1e-3f);
    EXPECT_NEAR(scene.camera->node()->transform().position().x, 3.0f, 1e-3f);
    // With the frames before, this makes 241, about 4 seconds since the scene began.
    scene.Step(150);  // past 3.5 s: back where it started
    EXPECT_NEAR(scene.camera->orthographicSize, 10.0f, 1e-3f);
    EXPECT_NEAR(scene.camera->node()->transform().position().x, 0.0f, 1e-3f);
}
