#include "engine/WindowModule.h"

#include <dlfcn.h>

#include <cstdlib>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

// Here, not in the module: whether to load it at all depends on it.
bool WindowRunner::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

fs::path WindowModule::Locate(const fs::path& exeFolder, const fs::path& installed) {
    if (exeFolder.empty()) return {};
    std::error_code ec;
    for (const fs::path& folder : {installed.empty() ? fs::path() : exeFolder / installed, exeFolder}) {
        if (folder.empty()) continue;
        const fs::path file = folder / FILE_NAME;
        if (fs::is_regular_file(file, ec)) return file.lexically_normal();
    }
    return {};
}

WindowModule::RunFunction WindowModule::Load(const fs::path& path, std::string& problem) {
    if (path.empty()) {
        problem = std::string("no ") + FILE_NAME + " beside the game";
        return nullptr;
    }
    // Bound at once, so a module that does not fit this executable fails here, not mid-game.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = ::dlerror();
        problem = why ? why : "cannot load " + path.string();
        return nullptr;
    }
    auto run = reinterpret_cast<RunFunction>(::dlsym(module, RUN_SYMBOL));
    if (!run) {
        problem = path.string() + " has no " + RUN_SYMBOL;
        ::dlclose(module);
    }
    return run;
}

}  // namespace engine
