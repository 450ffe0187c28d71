#pragma once
#include <filesystem>
#include <string>

#include "engine/window/WindowRunner.h"

namespace engine {

class World;

/// The window runner, built as a module of its own and loaded only when a window is to open: a
/// headless run maps none of the display, sound, picture and font libraries it needs.
class WindowModule {
public:
    /// The module's file, beside the executable in a build tree.
    static constexpr const char* FILE_NAME = "tidewar-window.so";
    /// The name of the function the module exports, a `RunFunction`.
    static constexpr const char* RUN_SYMBOL = "tidewar_window_run";
    using RunFunction = bool (*)(World&, const WindowRunner::Settings&, bool*);

    /// The first module found in `exeFolder / installed` (the install tree's), then `exeFolder`
    /// (the build tree's); empty when neither has one.
    static std::filesystem::path Locate(const std::filesystem::path& exeFolder, const std::filesystem::path& installed);
    /// Loads the module at `path` and answers its runner (kept loaded until exit); nullptr, with
    /// the reason in `problem`, when it cannot be loaded.
    static RunFunction Load(const std::filesystem::path& path, std::string& problem);
};

}  // namespace engine
