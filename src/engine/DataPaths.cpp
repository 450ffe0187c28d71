/*
 * Picks the folder for saved data and makes sure it exists. The two-argument `Resolve` reads the
 * environment and passes it to the other, which chooses, normalises and creates the folder without
 * looking at the environment variables itself.
 */
#include "engine/DataPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    // Without HOME, the system's user database supplies the folder.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "";
}

}  // namespace

std::filesystem::path DataPaths::Resolve(const std::string& appFolder, const std::string& dataDirOption) {
    return Resolve(appFolder, dataDirOption, Env("XDG_DATA_HOME"), dataDirOption.empty() ? HomeFolder() : "");
}

std::filesystem::path DataPaths::Resolve(const std::string& appFolder, const std::string& dataDirOption,
                                         const std::string& xdgDataHome, const std::string& home) {
    namespace fs = std::filesystem;
    fs::path folder;
    if (!dataDirOption.empty()) folder = dataDirOption;
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    else if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute()) folder = fs::path(xdgDataHome) / appFolder;
    else if (!home.empty()) folder = fs::path(home) / ".local" / "share" / appFolder;
    if (folder.empty()) {
        Log::Error("DataPaths: no data folder: neither --data-dir, XDG_DATA_HOME nor HOME is set");
        return {};
    }
    std::error_code ec;
    folder = fs::absolute(folder, ec).lexically_normal();
    // The second test spares the root: "/" has no file name either, but nothing to strip.
    if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();  // "dir/" -> "dir"
    if (!ec) fs::create_directories(folder, ec);
    // The return value of `create_directories` is no guide, since it is false for a folder that
    // already exists; the error code and this test decide.
    if (ec || !fs::is_directory(folder)) {
        Log::Error("DataPaths: cannot create the data folder '" + folder.string() + "'" +
                   (ec ? ": " + ec.message() : ""));
        return {};
    }
    return folder;
}

}  // namespace engine
