#include <cstdio>

#include "app/Options.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "engine/World.h"

namespace tidewar {

int RunGame(const Options& options) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::World world(clock);
    if (!options.headless) std::fprintf(stderr, "no window runner yet: running headless\n");
    double seconds = options.seconds.value_or(60.0);
    long frames = engine::HeadlessRunner::Run(world, seconds);
    world.Quit();
    std::printf("ran %.1f game seconds in %ld frames\n", seconds, frames);
    return 0;
}

}  // namespace tidewar
