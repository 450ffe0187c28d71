/*
 * Finds the running executable through Linux's `/proc` and picks the first candidate folder with a
 * `config` directory inside.
 */
#include "engine/DataFolder.h"

#include <system_error>

namespace engine {
namespace fs = std::filesystem;

fs::path DataFolder::ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

fs::path DataFolder::Locate(const fs::path& exeFolder, const fs::path& installed, const fs::path& fallback) {
    std::error_code ec;
    // With an error code, a missing or unreadable candidate counts as holding no data instead of
    // throwing.
    auto holdsData = [&ec](const fs::path& folder) { return !folder.empty() && fs::is_directory(folder / "config", ec); };
    if (!exeFolder.empty()) {
        // From `/opt/bin`, "../share/tidewar" normalises to `/opt/share/tidewar`.
        if (!installed.empty() && holdsData(exeFolder / installed)) return (exeFolder / installed).lexically_normal();
        if (holdsData(exeFolder / "data")) return (exeFolder / "data").lexically_normal();
    }
    if (holdsData(fallback)) return fallback.lexically_normal();
    return {};
}

}  // namespace engine
