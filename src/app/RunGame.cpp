#include <chrono>
#include <cstdio>
#include <string>

#include "app/Options.h"
#include "app/scene/GameScene.h"
#include "app/scene/LevelReport.h"
#include "engine/Application.h"
#include "engine/DataPaths.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SqlitePrefs.h"
#include "engine/SystemClock.h"
#include "engine/Time.h"
#include "engine/World.h"
#ifdef TIDEWAR_WINDOW
#include "engine/window/WindowRunner.h"
#endif

namespace tidewar {
namespace {

// Everything a fresh world needs from the command line and the machine before the scene loads.
bool PrepareWorld(engine::World& world, const Options& options) {
    auto dir = engine::DataPaths::Resolve(options.dataDir);
    if (dir.empty()) {
        std::fprintf(stderr, "no data folder could be made; nothing would be saved\n");
        return false;
    }
    world.application().persistentDataPath = dir.string();
    world.application().systemLanguage = engine::Application::DetectSystemLanguage();
    world.SetPrefs(std::make_unique<engine::SqlitePrefs>(dir));
    engine::Resources::SetRoot(TIDEWAR_DATA_DIR);
    uint32_t seed = options.seed.value_or(static_cast<uint32_t>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^
        std::chrono::system_clock::now().time_since_epoch().count()));
    world.random().InitState(seed);
    world.random().SetSeedSource(seed ^ 0x9E3779B9u);
    return true;
}

bool WantWindow(const Options& options) {
    if (options.headless) return false;
#ifdef TIDEWAR_WINDOW
    if (engine::WindowRunner::DisplayAvailable()) return true;
    std::fprintf(stderr, "no display (DISPLAY and WAYLAND_DISPLAY are unset): running headless\n");
#else
    std::fprintf(stderr, "built without the window runner: running headless\n");
#endif
    return false;
}

// Loads the battle scene and prints each finished level as it ends.
void LoadGame(engine::World& world) {
    world.LoadScene(Drovik::GameScene::Build);
    if (Drovik::LevelReport* report = Drovik::GameScene::Report(world))
        report->onLine = [](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        };
}

void PrintSummary(engine::World& world) {
    const Drovik::LevelReport* report = Drovik::GameScene::Report(world);
    if (!report) return;
    std::printf("%d won, %d lost; next level %d\n", report->wins, report->losses, report->highestLevel);
}

int RunHeadless(const Options& options) {
    engine::World world(std::make_shared<engine::ManualClock>());
    if (!PrepareWorld(world, options)) return 1;
    LoadGame(world);
    double seconds = options.seconds.value_or(60.0);
    long frames = engine::HeadlessRunner::Run(world, seconds);
    PrintSummary(world);
    std::printf("ran %.1f game seconds in %ld frames\n", engine::Time::time(), frames);
    world.Quit();
    return 0;
}

}  // namespace

int RunGame(const Options& options) {
    if (!WantWindow(options)) return RunHeadless(options);
#ifdef TIDEWAR_WINDOW
    std::shared_ptr<engine::Clock> clock;
    if (options.fixedStep) clock = std::make_shared<engine::ManualClock>();
    else clock = std::make_shared<engine::SystemClock>();
    engine::World world(clock);
    if (!PrepareWorld(world, options)) return 1;
    LoadGame(world);
    engine::WindowRunner::Settings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    settings.seconds = options.seconds;
    settings.screenshot = options.screenshot;
    settings.fixedStep = options.fixedStep;
    if (!engine::WindowRunner::Run(world, settings)) {
        std::fprintf(stderr, "the window could not be opened: running headless\n");
        return RunHeadless(options);
    }
    PrintSummary(world);
    world.Quit();
#endif
    return 0;
}

}  // namespace tidewar
