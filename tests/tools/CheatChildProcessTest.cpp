// Developer commands that end the game, each in a child process of its own (development builds
// only): what the store holds afterwards, and how the child ended.
#if defined(TIDEWAR_DEV_TOOLS)
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/Application.h"
#include "engine/SqlitePrefs.h"
#include "services/ModuleController.h"
#include "state/PlayerSecret.h"
#include "support/GameWorld.h"
#include "support/TempFolder.h"
#include "tools/CheatCode.h"

using namespace Drovik;

namespace {

// Plays the game on `folder` in a child: a second of play, then the row, then steps until the
// game quits (a few seconds at most) and quits it. The child's wait status.
int Child(const TempFolder& folder, const std::string& rowText, int option = 0) {
    const pid_t child = fork();
    if (child == 0) {
        {
            GameWorld game(folder.path());
            game.Step(1);
            _BaseBehaviour::PlayerData()->level = 9;
            game.world.prefs().SetInt("AB_20240806", 1);
            CheatCode* cheat = ModuleController::cheatCode();
            for (const auto& row : cheat ? cheat->rows() : std::vector<CheatCode::Row>{})
                if (row->buttonText == rowText) {
                    row->dropdownParam.value = option;
                    cheat->Press(row);
                }
            game.StepUntil([&] { return game.world.application().quitRequested(); }, 3);
            game.world.Quit();
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

}  // namespace

TEST(CheatChildProcess, TheResetsLeaveTheirStoreAndTheCrashRowEndsTheGameAbnormally) {
    {
        TempFolder folder;
        const int status = Child(folder, "RESET Player Data!!!!!");
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        engine::SqlitePrefs store(folder.path());
        EXPECT_TRUE(store.Keys().empty()) << "nothing written after the reset";
    }
    {
        TempFolder folder;
        const int status = Child(folder, "RESET Player Data but same AB test");
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        {
            engine::SqlitePrefs store(folder.path());
            EXPECT_EQ(store.GetInt("AB_20240806", -1), 1) << "the A/B assignment stays";
        }
        GameWorld again(folder.path());
        again.Step(0.2);
        EXPECT_EQ(_BaseBehaviour::PlayerData()->level, 1) << "the player record starts again";
    }
    {
        TempFolder folder;
        const int status = Child(folder, "Force Crash!!!!!");
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << status;
    }
}

#endif
