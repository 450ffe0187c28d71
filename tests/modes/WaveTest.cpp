/*
 * Drives the wave controller inside a small level scene and checks how a level's row becomes four
 * ordinary waves and a boss fight, how spawns are timed, and what ends a wave or loses the level.
 * A level is started by storing the player's level, calling OnNewGame and raising
 * GAMEPLAY_NEW_WAVE; after that the tests step frames and clear waves through the scene. Player
 * data, battle data and events are reached through static accessors, so each test builds its scene
 * before touching them. Waits are written as frame counts at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/EventName.h"
#include "state/BattleSaveData.h"
#include "support/LevelScene.h"

using namespace Drovik;

namespace {

/// Starts the level of the player's level and its first wave, as the level start does.
void StartLevel(LevelScene& scene, int32_t level) {
    // OnNewGame picks the row from the stored level, so the level is written first. It leaves
    // curWave at 0, and the event then moves it to 1.
    _BaseBehaviour::PlayerData()->level = level;
    scene.waves->OnNewGame();
    EventController::RaiseEvent(EventName::GAMEPLAY_NEW_WAVE);
}

/// The scaled times at which enemies appeared, until `count` were placed.
std::vector<float> SpawnTimes(LevelScene& scene, size_t count) {
    std::vector<float> times;
    // The check adds one time for each enemy not yet noted, so enemies placed between two checks
    // share a time. The list can come back shorter than `count` if stepping gives up, so the
    // caller has to check its size.
    scene.StepUntil([&] {
        while (scene.waves->enemies.size() > times.size()) times.push_back(engine::Time::time());
        return times.size() >= count;
    });
    return times;
}

}  // namespace

TEST(Waves, FourWavesOfTheRowThenTheBossWithItsEscort) {
    // The rows differ in enemy count, so picking the wrong one would show as 5 enemies in place of
    // 3.
    LevelScene scene({Row(1, 3), Row(2, 5)});
    scene.Step();
    StartLevel(scene, 1);
    for (int32_t wave = 1; wave <= 4; ++wave) {
        ASSERT_EQ(scene.waves->curWave, wave);
        // curWave rises before the enemies are out, because they are placed one after another. The
        // count means something only once isSpawningWave has fallen.
        ASSERT_TRUE(scene.StepUntil([&] { return !scene.waves->isSpawningWave; }));
        const auto enemies = scene.LiveEnemies();
        ASSERT_EQ(enemies.size(), 3u) << "wave " << wave;
        for (EntityController* e : enemies) {
            EXPECT_EQ(e->id, 1);
            EXPECT_EQ(e->typeShip, TypeShip::Enemy);
            EXPECT_EQ(e->node()->parent(), scene.group->enemyGroup.get());
            EXPECT_EQ(e->hpController->CurrentHP(), BigInteger(10)) << "hit points from the row";
        }
        scene.ClearWave(wave);
    }
    // One quest update comes from each cleared wave, not from each enemy: 4 waves of 3 enemies
    // give 4.
    EXPECT_EQ(scene.events->Count(EventName::DAILY_QUEST_UPDATE), 4);
    EXPECT_EQ(scene.waves->curWave, 5);
    EXPECT_EQ(scene.events->Count(EventName::SOUND_BOSSENCOUNTER), 1);
    EXPECT_FLOAT_EQ(scene.group->bossTime, 20.0f);

    // The boss comes 2 real seconds later, whatever the time scale.
    engine::Time::SetTimeScale(0.1f);
    // 110 frames are about 1.83 real seconds, short of the delay; the 15 after them make 125
    // frames, about 2.08. In scaled time those 125 frames are only about 0.2 seconds, so a boss on
    // the field by then proves that the delay ignores the time scale.
    scene.Step(110);
    EXPECT_TRUE(scene.waves->enemies.empty());
    EXPECT_FALSE(scene.group->isCountingBossTime);
    scene.Step(15);
    const auto field = scene.LiveEnemies();
    ASSERT_EQ(field.size(), 3u) << "two escort ships, then the boss";
    EXPECT_EQ(field.back()->typeShip, TypeShip::Boss);
    EXPECT_EQ(field.back()->hpController->CurrentHP(), BigInteger(500));
    EXPECT_EQ(field.back()->transform().position().y, 10.0f) << "at the camera's size";
    EXPECT_EQ(field[0]->typeShip, TypeShip::Enemy);
    // The countdown starts with the boss itself and not with the warning: it was still off at 110
    // frames, although bossTime was already set.
    EXPECT_TRUE(scene.group->isCountingBossTime);
}

TEST(Waves, SpawnGapsRunOnGameTime) {
    LevelScene scene({Row(1, 4)});
    scene.Step();
    StartLevel(scene, 1);
    const auto times = SpawnTimes(scene, 4);
    ASSERT_EQ(times.size(), 4u);
    for (size_t i = 1; i < times.size(); ++i) {
        const float gap = times[i] - times[i - 1];
        // A gap lies between 0.2 and 0.5 game seconds. A spawn is only noticed on a frame, so the
        // upper bound gets one extra frame, and both bounds get 1e-4 for float rounding.
        EXPECT_GE(gap, 0.2f - 1e-4f);
        EXPECT_LE(gap, 0.5f + 1.0f / 60 + 1e-4f);
    }

    // A tenth of the speed stretches the real gaps tenfold.
    scene.ClearWave(1);
    engine::Time::SetTimeScale(0.1f);
    scene.Step();
    // Starts from what is already on the field, so that the first time noted belongs to a later
    // spawn.
    size_t seen = scene.waves->enemies.size();
    std::vector<double> real;
    scene.StepUntil([&] {
        if (scene.waves->enemies.size() > seen) {
            seen = scene.waves->enemies.size();
            real.push_back(engine::Time::realtimeSinceStartup());
        }
        return !scene.waves->isSpawningWave;
    });
    // Two times are the least that give a gap; with fewer, the loop below would pass without
    // checking anything.
    ASSERT_GE(real.size(), 2u);
    // The shortest gap of 0.2 game seconds takes 0.2 / 0.1 = 2 real seconds at this speed; 0.05 is
    // slack.
    for (size_t i = 1; i < real.size(); ++i) EXPECT_GE(real[i] - real[i - 1], 2.0 - 0.05);
}

TEST(Waves, ALevelPastTheTableUsesTheLastRowAndLogsOnce) {
    LevelScene scene({Row(1, 3), Row(2, 6)});
    int warnings = 0;
    scene.world.logSinks().Subscribe([&](const std::string& text, const std::string&, engine::LogKind) {
        if (text.find("no wave row") != std::string::npos) ++warnings;
    });
    scene.Step();
    _BaseBehaviour::PlayerData()->level = 9;
    scene.waves->OnNewGame();
    ASSERT_NE(scene.waves->waveData, nullptr);
    EXPECT_EQ(scene.waves->waveData->id, 2);
    EXPECT_EQ(scene.waves->curWave, 0);
    // A second start at the same level must find the last row again without repeating the message.
    scene.waves->OnNewGame();
    EXPECT_EQ(warnings, 1);

    // A level the table holds is looked up by the row's id.
    _BaseBehaviour::PlayerData()->level = 1;
    scene.waves->OnNewGame();
    EXPECT_EQ(scene.waves->waveData->enemyCount, 3);
}

TEST(Waves, ALevelMissingInsideTheTablePlaysTheClosestLevelBelow) {
    LevelScene scene({Row(1, 3), Row(2, 4), Row(5, 6)});
    scene.Step();
    // Pairs of level and expected row id. Levels 3 and 4 fall into the gap and take row 2, 0 and
    // -3 lie below the table and take its first row, and 7 lies past the end and takes row 5.
    for (const auto& [level, row] : std::vector<std::pair<int32_t, int32_t>>{{4, 2}, {3, 2}, {0, 1}, {-3, 1}, {7, 5}}) {
        _BaseBehaviour::PlayerData()->level = level;
        scene.waves->OnNewGame();
        ASSERT_NE(scene.waves->waveData, nullptr);
        EXPECT_EQ(scene.waves->waveData->id, row) << "level " << level;
    }
}

TEST(Waves, AWaveOrBossThatCannotBeMadeEndsByLosingTheLevelNeverByWinningIt) {
    // A row naming no enemy of the table, a template that is not there, a boss template that
    // is not there: nothing of that wave can be fought.
    struct Case {
        const char* name;
        int32_t enemyId;
        const char* enemyTemplate;
        const char* bossTemplate;
        // With a broken boss the four ordinary waves can still be fought, so that loss comes in
        // wave 5; the enemy cases lose at once in wave 1.
        int32_t lostInWave;
    };
    for (const Case& c : {Case{"broken enemy row", 99, nullptr, nullptr, 1},
                          Case{"missing enemy template", 1, "Enemy/Missing", nullptr, 1},
                          Case{"missing boss template", 1, nullptr, "Boss/Missing", 5}}) {
        WaveData row = Row(1, 2);
        row.enemyId = c.enemyId;
        LevelScene scene({row});
        // A null template keeps the scene's own path. The configuration is taken from the pool, so
        // it is changed after the scene is built and before the level starts.
        if (c.enemyTemplate) Drovik::Pool::Get<GameConfig>()->prefabConfig->meleeEnemyPrefab = c.enemyTemplate;
        if (c.bossTemplate) Drovik::Pool::Get<GameConfig>()->prefabConfig->bossPrefab = c.bossTemplate;
        scene.Step();
        StartLevel(scene, 1);
        for (int32_t wave = 1; wave < c.lostInWave; ++wave) scene.ClearWave(wave);
        ASSERT_TRUE(scene.StepUntil([&] { return scene.events->Count(EventName::GAMEPLAY_LEVEL_LOSE) == 1; }, 10))
            << c.name << ": stuck in wave " << scene.waves->curWave;
        EXPECT_EQ(scene.waves->curWave, c.lostInWave) << c.name;
        // More frames after the loss give a late win or a boss countdown time to show up.
        scene.Step(10);
        EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_LEVEL_WIN), 0) << c.name;
        EXPECT_FALSE(scene.group->isCountingBossTime) << c.name;
        // A lost boss fight replays the waves before it.
        EXPECT_EQ(_BaseBehaviour::BattleData()->isLoseBossFight, c.lostInWave == 5) << c.name;
    }
}

TEST(Waves, ARowWithoutEnemiesStillSendsOneAndDividesNothingByZero) {
    LevelScene scene({Row(1, 0)});
    scene.Step();
    StartLevel(scene, 1);
    // The count stays at the row's 0 although one enemy is sent. A plain division by it would
    // leave delAngle infinite or NaN, which the next check would catch.
    EXPECT_EQ(scene.waves->toalEnemy, 0);
    EXPECT_TRUE(std::isfinite(scene.waves->delAngle));
    EXPECT_EQ(scene.waves->radius, 10);
    scene.Step(60);
    EXPECT_EQ(scene.LiveEnemies().size(), 1u);
    EXPECT_FALSE(scene.waves->isSpawningWave);
    // The one enemy matters because a wave ends on the removal of an enemy; with nobody to remove,
    // the level could not move on.
    scene.ClearWave(1);
    EXPECT_EQ(scene.waves->curWave, 2);
}

TEST(Waves, OnlyARemovedEnemyEndsTheWave) {
    LevelScene scene({Row(1, 3)});
    scene.Step();
    StartLevel(scene, 1);

    // Emptied while the routine is still between spawns: the wave waits for the rest.
    ASSERT_EQ(scene.LiveEnemies().size(), 1u);
    // The first enemy is placed by the event itself, before any frame runs. Killing it empties the
    // field while two of the three are still due.
    LevelScene::Kill(scene.LiveEnemies()[0]);
    EXPECT_EQ(scene.waves->curWave, 1);
    EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_NEW_WAVE), 1);
    for (int32_t wave = 1; wave <= 4; ++wave) scene.ClearWave(wave);
    ASSERT_EQ(scene.waves->curWave, 5);
    const int newWaves = scene.events->Count(EventName::GAMEPLAY_NEW_WAVE);

    // The main ship sinks during the boss warning: the field is empty, but the wave goes on.
    engine::Node* shipNode = scene.world.CreateNode("Ship");
    auto* ship = shipNode->AddComponent<EntityController>();
    ship->typeShip = TypeShip::MainShip;
    scene.Step();
    // The ship uses the same EntityController and OnDie as the enemies, so an empty field alone
    // must not count as a cleared wave.
    ship->OnDie();
    EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_NEW_WAVE), newWaves);
    EXPECT_EQ(scene.waves->curWave, 5);
    EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_LEVEL_WIN), 0);
}

TEST(Waves, ALostBossFightReplaysWaveFourUntilTheBossIsAskedFor) {
    LevelScene scene({Row(1, 2)});
    scene.Step();
    StartLevel(scene, 1);
    for (int32_t wave = 1; wave <= 4; ++wave) scene.ClearWave(wave);
    ASSERT_EQ(scene.waves->curWave, 5);
    EventController::RaiseEvent(EventName::GAMEPLAY_LEVEL_LOSE);
    auto battle = _BaseBehaviour::BattleData();
    EXPECT_TRUE(battle->isLoseBossFight);
    EXPECT_FALSE(battle->isFirstTimeLoseBoss);

    // The restart runs in this order: reset, new game, event. With isLoseBossFight set, the event
    // leads to wave 4 instead of wave 1.
    scene.waves->ResetWave();
    scene.waves->OnNewGame();
    EventController::RaiseEvent(EventName::GAMEPLAY_NEW_WAVE);
    EXPECT_EQ(scene.waves->curWave, 4);
    scene.ClearWave(4);  // never moves on by itself
    scene.Step(5);
    EXPECT_EQ(scene.waves->curWave, 4);

    scene.waves->EnterBossFight();
    EXPECT_EQ(scene.waves->curWave, 5);
    EXPECT_FALSE(battle->isLoseBossFight);
    EXPECT_TRUE(scene.LiveEnemies().empty()) << "the field is cleared";

    // A reset during the boss delay cancels the boss.
    scene.waves->ResetWave();
    // 180 frames are 3 seconds, one more than the boss delay, so a boss still scheduled would have
    // appeared.
    scene.Step(180);
    EXPECT_TRUE(scene.waves->enemies.empty());
}
