#include <chrono>
#include <cstdio>

#include "app/Options.h"
#include "engine/Application.h"
#include "engine/DataPaths.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SqlitePrefs.h"
#include "engine/World.h"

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

}  // namespace

int RunGame(const Options& options) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::World world(clock);
    if (!PrepareWorld(world, options)) return 1;
    if (!options.headless) std::fprintf(stderr, "no window runner yet: running headless\n");
    double seconds = options.seconds.value_or(60.0);
    long frames = engine::HeadlessRunner::Run(world, seconds);
    world.Quit();
    std::printf("ran %.1f game seconds in %ld frames\n", seconds, frames);
    return 0;
}

}  // namespace tidewar
