/*
 * Plays the game end to end, both inside the test process and as a child process. The in-process
 * tests build a GameWorld, advance it by explicit steps and read the live controllers, the log and
 * the printed lines. The HeadlessBinary tests run the built program, to its end or until they kill
 * it, and judge it by its exit status and printed text. A TempFolder links the phases of a restart
 * test: one run must have ended before the next opens the same folder, and what that next run
 * reports shows what was saved.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/GameScene.h"
#include "app/scene/LevelReport.h"
#include "battle/BulletController.h"
#include "battle/EntityController.h"
#include "battle/SkillShotController.h"
#include "battle/SplashController.h"
#include "battle/HPBar.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/SceneOrder.h"
#include "core/_BaseBehaviour.h"
#include "engine/Input.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/SqlitePrefs.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "modes/GamePlayGroup.h"
#include "modes/TapBulletController.h"
#include "modes/WaveController.h"
#include "services/ModuleController.h"
#include "services/NotificationBehaviour.h"
#include "state/PlayerSecret.h"
#include "support/GameBinary.h"
#include "support/GameWorld.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace Drovik;

namespace {

/// Runs the built game and answers its exit status; its standard output goes to `out`.
int RunBinary(const std::string& arguments, std::string& out) {
    // The two strings are joined without a separator, so GameCommand() has to end in a space:
    // Headless() starts straight with "--headless". The error stream is dropped, which leaves only
    // the report text that the tests search.
    const std::string command = GameCommand() + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    // fgets stores at most 511 characters and a terminator, so a longer line arrives in pieces
    // that the appending joins again.
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    // Waits for the command to end, so the caller can open the same data folder as soon as this
    // returns.
    const int status = pclose(pipe);
    // Only a normal exit has a status to hand back; any other end gives -1, which no caller
    // accepts as success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The last level the output reports as won, 0 when none.
int LastWon(const std::string& out) {
    int level = 0;
    // Tries each "level " in turn and keeps the latest match, not the highest number. "level 2 won
    // in" sets 2, while "level 2 lost:" yields the verb "lost:" and "next level 3" is not followed
    // by "won", so neither changes the result.
    for (size_t at = out.find("level "); at != std::string::npos; at = out.find("level ", at + 1)) {
        int n = 0;
        // Seven characters and the terminator fill the array, which is why the format below limits
        // the word to %7s.
        char verb[8] = {};
        if (std::sscanf(out.c_str() + at, "level %d %7s", &n, verb) == 2 && std::string(verb) == "won") level = n;
    }
    return level;
}

/// Starts the game on `folder`, waits until it reports a won level past `after`, lets it play
/// `delay` longer and kills it without warning. Answers all it printed.
std::string KillMidRun(const TempFolder& folder, int after, std::chrono::milliseconds delay) {
    int output = -1;
    // The play time is far longer than the test needs, so the run is ended by the kill and not by
    // its own limit.
    const pid_t child = SpawnGame(
        {"--headless", "--seconds", "100000", "--data-dir", folder.path().string(), "--seed", "3"}, output);
    if (child < 0) return {};
    std::string printed;
    std::array<char, 256> buffer{};
    // The whole text is parsed again after each read, because a read can end in the middle of a
    // line. "level 1 wo" does not count yet; once the "n" arrives, it does. With `after` 0 the
    // loop waits for the first win, as LastWon answers 0 until then.
    while (LastWon(printed) <= after) {
        const ssize_t n = read(output, buffer.data(), buffer.size());
        // End of output or a read error ends the wait, so a child that dies early cannot hang the
        // test; the caller then sees too low a level in the text.
        if (n <= 0) break;
        printed.append(buffer.data(), static_cast<size_t>(n));
    }
    std::this_thread::sleep_for(delay);
    // SIGKILL cannot be caught, so the game gets no chance to write its quit-time save.
    kill(child, SIGKILL);
    // What it printed before dying is still in the pipe.
    for (ssize_t n; (n = read(output, buffer.data(), buffer.size())) > 0;) printed.append(buffer.data(), static_cast<size_t>(n));
    close(output);
    int status = 0;
    // Collects the dead child, so it does not stay behind as a zombie and is certainly gone before
    // the next run opens the folder.
    waitpid(child, &status, 0);
    return printed;
}

// The quotes keep a folder path with spaces in one shell argument. The fixed seed is not the one
// KillMidRun uses.
std::string Headless(const TempFolder& folder, int seconds) {
    return "--headless --seconds " + std::to_string(seconds) + " --data-dir '" + folder.path().string() + "' --seed 1";
}

}  // namespace

TEST(GameScene, ShippedDataBuildsAnOrderedSceneThatStartsTheFirstLevel) {
    TempFolder folder;
    GameWorld game(folder.path());
    // Broken() returns the violations of the member order, so an empty result is the passing case.
    // It is checked before the first step, on the scene as built.
    EXPECT_TRUE(SceneOrder::Broken(GameScene::MemberOrder(game.world)).empty());
    game.Step(3);
    // The first logged line is added to the failure message; the check for an empty log keeps the
    // message from indexing into nothing.
    EXPECT_EQ(game.log.Count(engine::LogKind::Error), 0) << (game.log.lines.empty() ? "" : game.log.lines[0].text);
    EXPECT_EQ(game.log.Count(engine::LogKind::Exception), 0);

    GamePlayGroup* group = game.Group();
    ASSERT_NE(group, nullptr);
    ASSERT_NE(group->ship.get(), nullptr) << "the equipped ship is built";
    EXPECT_EQ(group->ship->node()->parent(), group->mainShip.get());
    EXPECT_NE(group->ship->mainSprite.get(), nullptr);
    EXPECT_NE(group->ship->mainSprite->sprite, nullptr) << "drawn from the sprite catalogue";
    ASSERT_NE(group->mainCamera.get(), nullptr);
    EXPECT_TRUE(group->mainCamera->orthographic);

    auto* waves = Controllers::Get<WaveController>();
    ASSERT_NE(waves, nullptr);
    EXPECT_EQ(waves->curWave, 1);
    EXPECT_FALSE(waves->enemies.empty()) << "the first wave came";
    EXPECT_EQ(game.report->highestLevel, 1);
}

TEST(GameScene, WhatABuildPlacedStaysWithItsWorld) {
    {
        // The inner scope destroys this game before the next world is made, so anything still
        // found afterwards would have to be kept outside the world.
        GameWorld game;
        ASSERT_NE(GameScene::Report(game.world), nullptr);
        ASSERT_FALSE(GameScene::MemberOrder(game.world).empty());
    }
    engine::World fresh{std::make_shared<engine::ManualClock>()};
    EXPECT_EQ(GameScene::Report(fresh), nullptr);
    EXPECT_TRUE(GameScene::MemberOrder(fresh).empty()) << "the last world's members do not carry over";
}

TEST(GameScene, TheModuleRootIsAPersistentRootHoldingTheNotificationComponent) {
    GameWorld game;
    ModuleController* kit = ModuleController::instance();
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(kit->node()->parent(), nullptr);
    ASSERT_NE(ModuleController::notificationBehaviour(), nullptr);
    EXPECT_EQ(ModuleController::notificationBehaviour()->node()->parent(), kit->node());
    engine::Ref<ModuleController> kept(kit);
    // The scene builder is empty, so the new scene itself adds no module root; the one found
    // afterwards must come from before the load.
    game.world.LoadScene([](engine::World&) {});
    EXPECT_EQ(ModuleController::instance(), kept.get()) << "it outlives the scene load";
}

TEST(LevelLoop, AWonLevelStartsTheNextAndASecondRunContinuesFromTheSave) {
    TempFolder folder;
    {
        GameWorld game(folder.path());
        game.Step(1);
        // Goes round twice within one world, forcing each win, so the saved level ends at 3: one
        // past the last level won.
        for (int32_t level = 1; level <= 2; ++level) {
            ASSERT_EQ(_BaseBehaviour::PlayerData()->level, level);
            game.Group()->SetFinishPlay();
            ASSERT_EQ(game.lines.size(), static_cast<size_t>(level));
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test.
            EXPECT_EQ(game.lines.back().rfind("level " + std::to_string(level) + " won in ", 0), 0u) << game.lines.back();
            EXPECT_NE(game.lines.back().find("(gold "), std::string::npos);
            // The win screen starts the next level 3 real seconds later.
            game.Step(2.9);
            // The next level is already recorded while the win state still holds; the new game
            // itself begins only after the wait. The 2.9 seconds here and the 0.3 below bracket
            // the 3-second delay, so starting too early fails as well as starting too late.
            EXPECT_EQ(game.report->highestLevel, level + 1);
            EXPECT_TRUE(game.Group()->IsWin());
            ASSERT_TRUE(game.StepUntil([&] { return !game.Group()->IsWin(); }, 0.3)) << "no new game after the win";
            EXPECT_EQ(Controllers::Get<WaveController>()->curWave, 1);
        }
        game.world.Quit();
    }
    // The first world has quit and been destroyed by now, so level 3 can only come from the
    // folder.
    GameWorld again(folder.path());
    again.Step(1);
    EXPECT_EQ(_BaseBehaviour::PlayerData()->level, 3);
    EXPECT_EQ(again.report->highestLevel, 3);
}

TEST(LevelLoop, ATapOnTheBattleFiresATapBulletThatHitsAnEnemy) {
    TempFolder folder;
    GameWorld game(folder.path());
    auto* waves = Controllers::Get<WaveController>();
    ASSERT_TRUE(game.StepUntil([&] { return !waves->enemies.empty(); }, 5));
    EntityController* enemy = waves->enemies.front().get();
    ASSERT_NE(enemy, nullptr);
    // Taken before the tap, as the later check needs the health from before the hit.
    const BigInteger before = enemy->hpController->CurrentHP();

    // Mid-screen: over the battle, under no widget.
    const engine::Vector2 at{540, 960};
    // Press and release fall in separate steps, so the game sees the pointer down for one frame
    // and then up.
    game.world.input().Press(at);
    game.world.Step(1.0 / 60);
    game.world.input().Release(at);
    game.world.Step(1.0 / 60);  // fired at the next physics step
    EXPECT_EQ(game.log.Count(engine::LogKind::Error), 0) << (game.log.lines.empty() ? "" : game.log.lines.back().text);
    ASSERT_NE(game.world.FindObjectOfType<TapBulletController>(), nullptr) << "the tap fired";
    // A lower health or a switched-off enemy both count, since a hit that sinks the enemy may take
    // it out of play.
    EXPECT_TRUE(game.StepUntil([&] { return !enemy->node()->activeSelf() || enemy->hpController->CurrentHP() < before; }, 2))
        << "and the tap bullet reached the enemy";
}

TEST(LevelLoop, TheFlagshipUsesItsSkillOnceAnEnemyComesWithinReach) {
    GameWorld game;
    // The group and its ship may not exist in the first frames, so the predicate tests the group
    // before it reads the ship.
    ASSERT_TRUE(game.StepUntil([&] { return game.Group() && game.Group()->ship.get(); }, 2));
    auto* skill = game.Group()->ship->node()->GetComponentInChildren<SkillShotController>();
    ASSERT_NE(skill, nullptr) << "the first flagship carries its skill";
    // A cooldown above zero is the sign that the skill has been used; stepping stops there, while
    // the shells are still in flight.
    ASSERT_TRUE(game.StepUntil([&] { return skill->cooldown > 0; }, 30)) << "it fired";
    int shells = 0;
    // Other bullets may be in the air at the same moment, so only those with the skill's node name
    // add 1.
    for (auto* bullet : game.world.FindObjectsOfType<BulletController>()) shells += bullet->node()->name() == "Bullet/Skill";
    EXPECT_EQ(shells, 3) << "one shell per target of the first flagship's row";
    EXPECT_TRUE(game.StepUntil([&] { return game.world.FindObjectOfType<SplashController>() != nullptr; }, 5))
        << "a shell that reaches an enemy leaves the skill's splash where it ends";
    EXPECT_EQ(game.log.Count(engine::LogKind::Error), 0) << (game.log.lines.empty() ? "" : game.log.lines.back().text);
}

TEST(LevelLoop, ASunkShipLosesAndTheLoseScreenReplaysTheLevel) {
    TempFolder folder;
    GameWorld game(folder.path());
    game.Step(1);
    EntityController* ship = game.Group()->ship.get();
    ASSERT_NE(ship, nullptr);
    // Setting the health is followed by an explicit event, which asks the game to check for a
    // loss.
    ship->hpController->SetCurrentHP(0);
    EventController::RaiseEvent(EventName::GAMEPLAY_CHECKLOSE);
    // Two real seconds of slow motion, then the loss.
    game.Step(1.9);
    // No loss may be reported after 1.9 seconds, but it must be by 2.2, which brackets the
    // two-second delay.
    EXPECT_TRUE(game.lines.empty());
    ASSERT_TRUE(game.StepUntil([&] { return !game.lines.empty(); }, 0.3));
    EXPECT_EQ(game.lines.back(), "level 1 lost: Admiral Ship has been sunk!");
    // The slow motion has to be undone with the loss, or the wait below would be measured in
    // slowed game time.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // The lose screen closes after its 5 s and the same level starts again.
    const float lostAt = engine::Time::time();
    // The count stands at 1 for the first start, so 2 means the level was started again. The
    // 8-second limit only bounds the wait; the real timing is checked below.
    const bool replayed = game.StepUntil([&] { return game.report->started == 2; }, 8);
    ASSERT_TRUE(replayed);
    EXPECT_NEAR(engine::Time::time() - lostAt, 5.0f, 0.2f);
    EXPECT_EQ(_BaseBehaviour::PlayerData()->level, 1);
    EXPECT_EQ(game.report->losses, 1);
}

TEST(HeadlessBinary, EveryStoredEntryDamagedStartsFromDefaultsAndPlays) {
    TempFolder folder;
    {
        GameWorld game(folder.path());
        game.Step(1);
        // Forces a win, and the 3.5 seconds that follow outlast the win screen, so the save holds
        // level 2. That differs from the default level 1, which lets the later checks tell a
        // loaded save from a fresh start.
        game.Group()->SetFinishPlay();
        game.Step(3.5);
        ASSERT_EQ(game.report->highestLevel, 2);
        game.world.Quit();
    }
    std::string saved;
    ASSERT_EQ(RunBinary(Headless(folder, 2), saved), 0) << saved;
    EXPECT_NE(saved.find("next level 2"), std::string::npos) << "the binary continues the save: " << saved;

    sqlite3* db = nullptr;
    // The database is edited only between runs: RunBinary has returned, so the game no longer has
    // it open.
    ASSERT_EQ(sqlite3_open((folder.path() / engine::SqlitePrefs::FILE_NAME).string().c_str(), &db), SQLITE_OK);
    int rows = 0;
    // The callback gets each value as text and has no captures, so the counter travels through the
    // void pointer. Returning 0 lets the query go on.
    sqlite3_exec(db, "SELECT count(*) FROM entries", [](void* n, int, char** v, char**) {
        *static_cast<int*>(n) = std::stoi(v[0]);
        return 0;
    }, &rows, nullptr);
    EXPECT_GT(rows, 3) << "the quit-time save wrote the records";
    // There is no WHERE clause, so every row is hit. The new value opens a JSON object it never
    // closes and ends in the bytes 00 and ff; the key in the middle makes it differ from row to
    // row.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE entries SET value = '{\"garbage' || key || x'00ff'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    std::string damaged;
    ASSERT_EQ(RunBinary(Headless(folder, 5), damaged), 0) << damaged;
    EXPECT_NE(damaged.find("ran 5.0 game seconds"), std::string::npos) << damaged;
    // Level 1 instead of the saved 2 shows that the damaged records were dropped, while the exit
    // status of 0 shows that they did not stop the run.
    EXPECT_NE(damaged.find("next level 1"), std::string::npos) << "defaults after the damage: " << damaged;
}

TEST(HeadlessBinary, WinsSeveralLevelsThenASecondRunContinues) {
    TempFolder folder;
    std::string first;
    ASSERT_EQ(RunBinary(Headless(folder, 200), first), 0) << first;
    for (const char* won : {"level 1 won in ", "level 2 won in ", "level 3 won in "})
        EXPECT_NE(first.find(won), std::string::npos) << first;
    EXPECT_NE(first.find("ran 200.0 game seconds"), std::string::npos) << first;
    // How many levels fit in the time depends on the run's seed; the next run starts where it ended.
    const size_t at = first.find(" won, 0 lost; next level ");
    ASSERT_NE(at, std::string::npos) << first;
    // Skips the matched text and reads the digits after it: "next level 5" gives 5. Having won
    // levels 1 to 3, the run must name at least 4.
    const int next = std::stoi(first.substr(at + std::string(" won, 0 lost; next level ").size()));
    EXPECT_GE(next, 4) << first;

    std::string second;
    ASSERT_EQ(RunBinary(Headless(folder, 5), second), 0) << second;
    // "0 won" requires that this short run finishes no level, so the level it names is the one it
    // loaded.
    EXPECT_NE(second.find("0 won, 0 lost; next level " + std::to_string(next)), std::string::npos)
        << "continues from the save: " << second;
}

TEST(HeadlessBinary, AKilledRunLeavesTheLastWholeSave) {
    TempFolder folder;
    int level = 1;
    // Killed right after a win is reported (its save may still be pending), and well after it.
    for (const auto delay : {std::chrono::milliseconds(0), std::chrono::milliseconds(3), std::chrono::milliseconds(40)}) {
        // Passing one less than the saved level makes the wait end at a win of that level or a
        // later one: with 2 saved, `after` is 1 and a win of level 2 is enough.
        const std::string printed = KillMidRun(folder, level - 1, delay);
        const int won = LastWon(printed);
        // Also stops the test when the game failed to start or ended early, since LastWon is then
        // too low.
        ASSERT_GE(won, level) << printed;

        std::string next;
        // A one-second run serves as the reader of the save: it has to open what the kill left
        // behind, and it names the level it would play next.
        ASSERT_EQ(RunBinary(Headless(folder, 1), next), 0) << next;
        int saved = 0;
        const size_t at = next.find("next level ");
        ASSERT_NE(at, std::string::npos) << next;
        // 11 is the length of "next level ".
        saved = std::stoi(next.substr(at + 11));
        // The save is the won level's, or the one written when that level started.
        EXPECT_GE(saved, won) << printed << next;
        EXPECT_LE(saved, won + 1) << printed << next;
        EXPECT_GE(saved, level) << "never behind an earlier save";
        // The rounds share one folder, so each starts from the level the last one left. If level 1
        // was won and 2 was saved, the next round must win level 2.
        level = saved;
    }
}

TEST(HeadlessBinary, MovesTheQuestChainAndCountsTheDayThenASecondRunResumesBoth) {
    TempFolder folder;
    {
        GameWorld game(folder.path());
        game.Step(0.1);
        // At the shipped chain's first level quest, which a run without a player can finish.
        _BaseBehaviour::PlayerData()->questId = 10;
        game.world.Quit();
    }
    std::string first;
    // This run has to win level 1 to claim quest 10, which moves the chain on to quest 11.
    ASSERT_EQ(RunBinary(Headless(folder, 120), first), 0) << first;
    EXPECT_NE(first.find("quest 10 claimed"), std::string::npos) << "level 1 won: " << first;
    const char* const WAITING = "quest 11 (Upgrade HP 7 times): 0/7; daily quests: 0 ";
    const size_t line = first.find(WAITING);
    ASSERT_NE(line, std::string::npos) << "the upgrade quest waits for a player: " << first;
    int defeats = 0;
    int stages = 0;
    // Reads on from the end of the matched text: "37/200 1 4/20" gives 37 defeats and 4 stages.
    // The result 2 means both numbers were found.
    ASSERT_EQ(std::sscanf(first.c_str() + line + std::strlen(WAITING), "%d/200 1 %d/20", &defeats, &stages), 2)
        << first;
    EXPECT_GE(defeats, 10);
    EXPECT_GT(stages, 0);

    std::string second;
    ASSERT_EQ(RunBinary(Headless(folder, 5), second), 0) << second;
    // The upgrade quest still waits, so nothing may be claimed here; a repeated claim of quest 10
    // would show up as well.
    EXPECT_EQ(second.find("claimed\n"), std::string::npos) << second;
    const size_t resumed = second.find(WAITING);
    ASSERT_NE(resumed, std::string::npos) << "the chain resumes: " << second;
    int later = 0;
    ASSERT_EQ(std::sscanf(second.c_str() + resumed + std::strlen(WAITING), "%d/200", &later), 1);
    // The second run may add defeats of its own, so the count can grow but must not start over.
    EXPECT_GE(later, defeats) << "the day's count resumes: " << second;
}
