// The developer panel in the game's window (development builds only): the X server's pointer
// and keyboard open it with the corner gesture and today's code, close it, and step the level.
#if defined(TIDEWAR_DEV_TOOLS)
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/_BaseBehaviour.h"
#include "engine/Application.h"
#include "engine/EventSystem.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/WaitSeconds.h"
#include "engine/WaitUntil.h"
#include "engine/window/WindowRunner.h"
#include "services/ModuleController.h"
#include "state/PlayerSecret.h"
#include "support/GameWorld.h"
#include "support/Png.h"
#include "support/TempFolder.h"
#include "tools/CheatCode.h"
#include "window/VirtualDisplay.h"
#include "window/XPointer.h"

using namespace Drovik;

namespace {

constexpr int WIDTH = 540, HEIGHT = 960;
constexpr const char* TITLE = "tidewar cheat panel test";

struct Script {
    windowtest::XPointer* pointer = nullptr;
    std::string problem;
    bool prompted = false, opened = false, closed = false, uiBack = false;
    int levelBefore = 0, levelAfter = 0;
    /// False: the run ends with the panel open, for its picture.
    bool thenClose = true;
};

engine::Routine OpenThePanel(Script* run) {
    engine::World& world = *engine::World::Current();
    CheatCode* cheat = ModuleController::cheatCode();
    co_await engine::WaitSeconds(0.5f);
    for (int i = 0; i < 8; ++i) {
        if (!run->pointer->Click(TITLE, 30, 30, run->problem)) co_return;
        co_await engine::WaitSeconds(0.1f);
    }
    run->prompted = cheat->showCheatCodeState() == ShowCheatCodeState::ShowPasswordInput;
    run->pointer->Click(TITLE, WIDTH / 2, 200, run->problem);  // into the code field
    co_await engine::WaitSeconds(0.1f);
    for (char digit : CheatCode::GetOTPPassword()) {
        run->pointer->Key(TITLE, std::string(1, digit), run->problem);
        co_await engine::WaitSeconds(0.05f);
    }
    co_await engine::WaitSeconds(0.2f);
    run->opened = cheat->showCheatCodeState() == ShowCheatCodeState::ShowCheatCode;
    co_await engine::WaitSeconds(0.3f);
    if (!run->thenClose) co_return;  // the run's time ends it, the panel drawn
    run->pointer->Click(TITLE, 40, 40, run->problem);  // "Close"
    co_await engine::WaitSeconds(0.2f);
    run->closed = cheat->showCheatCodeState() == ShowCheatCodeState::Hide;
    const engine::EventSystem* events = engine::EventSystem::current(world);
    run->uiBack = events && events->enabled();
    run->levelBefore = _BaseBehaviour::PlayerData()->level;
    run->pointer->Key(TITLE, "Right", run->problem);
    co_await engine::WaitSeconds(0.2f);
    run->levelAfter = _BaseBehaviour::PlayerData()->level;
    world.application().Quit();
}

}  // namespace

// Plays the game in the window with `run`; the last frame into `shot` when one is named.
void Play(Script& run, double seconds, const std::string& shot = {}) {
    GameWorld game;
    engine::StartRoutine(game.world, OpenThePanel(&run));
    engine::WindowRunner::Settings settings;
    settings.width = WIDTH;
    settings.height = HEIGHT;
    settings.seconds = seconds;
    settings.fixedStep = true;
    settings.title = TITLE;
    settings.screenshot = shot;
    ASSERT_TRUE(engine::WindowRunner::Run(game.world, settings)) << "no window on the virtual display";
    EXPECT_EQ(run.problem, "");
    EXPECT_TRUE(run.prompted) << "eight top-left clicks bring the prompt";
    EXPECT_TRUE(run.opened) << "today's code opens the panel";
}

TEST(WindowCheatPanel, TheCornerAndTodaysCodeOpenItCloseGivesTheHudBackAndArrowsStepTheLevel) {
    if (!windowtest::OnVirtualDisplay()) return windowtest::RerunOnVirtualDisplay("cheat-panel");
    TempFolder folder;
    setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    std::string problem;
    auto pointer = windowtest::XPointer::Connect(problem);
    ASSERT_TRUE(pointer) << problem;
    {
        Script open;
        open.pointer = pointer.get();
        open.thenClose = false;
        const std::string shot = (folder.path() / "panel.png").string();
        ASSERT_NO_FATAL_FAILURE(Play(open, 4, shot));
        Png png;
        ASSERT_TRUE(ReadPng(shot, png));
        // The sea left of the rows, under the half-black box: about half its brightness of 94.
        double sum = 0;
        for (int y = 400; y < 600; ++y)
            for (int x = 0; x < 100; ++x)
                for (int c = 0; c < 3; ++c) sum += png.rgba[(static_cast<size_t>(y) * png.width + x) * 4 + c];
        EXPECT_LT(sum / (200 * 100 * 3), 60) << "the dark box over the game";
        // The rows: the first one's button, lighter than the darkened sea behind it.
        EXPECT_GT(CountNear(png, 200, 100, 340, 130, Rgb{0x24, 0x5B, 0x92}, 12), 1000) << "the first row's button";
    }
    Script run;
    run.pointer = pointer.get();
    ASSERT_NO_FATAL_FAILURE(Play(run, 20));
    EXPECT_TRUE(run.closed) << "Close hides it";
    EXPECT_TRUE(run.uiBack) << "the HUD takes clicks again";
    EXPECT_EQ(run.levelAfter, run.levelBefore + 1) << "the right arrow starts the next level";
    unsetenv("XDG_CONFIG_HOME");
}

#endif
