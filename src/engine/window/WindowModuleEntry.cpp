// The module's one entry point: the executable finds it by name once the module is loaded.
#include <type_traits>

#include "engine/WindowModule.h"
#include "engine/window/WindowRunner.h"

extern "C" __attribute__((visibility("default"))) bool tidewar_window_run(engine::World& world,
                                                                         const engine::WindowRunner::Settings& settings,
                                                                         bool* screenshotWritten) {
    return engine::WindowRunner::Run(world, settings, screenshotWritten);
}

// Checked when built: the executable calls through this type.
static_assert(std::is_same_v<decltype(&tidewar_window_run), engine::WindowModule::RunFunction>);
