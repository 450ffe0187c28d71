#include "engine/Resources.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// The world's data folder: each world (each test) names its own, and none outlives it.
struct ResourceRoot {
    fs::path path;
};

// The folder the application names before its first world (it reads the tables then); set
// only while no world runs, so no test world can leave it behind.
fs::path& StartUpRoot() {
    static fs::path s_root;
    return s_root;
}

bool Inside(const fs::path& root, const fs::path& candidate) {
    auto [r, c] = std::mismatch(root.begin(), root.end(), candidate.begin(), candidate.end());
    return r == root.end();
}

// The root to look `name` up in, its links resolved; empty (logged) when the name would leave
// it or there is no data folder.
fs::path RootFor(const std::string& name) {
    if (!Resources::StaysInside(name)) {
        Log::Error("Resources: refused the resource name '" + name + "': it must stay inside the data folder");
        return {};
    }
    const fs::path root = Resources::Root();
    std::error_code ec;
    const fs::path real = root.empty() ? fs::path() : fs::canonical(root, ec);
    if (root.empty() || ec) {
        Log::Warning("Resources: no data folder for '" + name + "'");
        return {};
    }
    return real;
}

// False (logged) when a file's resolved place left the root through a link.
bool ResolvedInside(const fs::path& realRoot, const fs::path& real, const std::string& name) {
    if (Inside(realRoot, real)) return true;
    Log::Error("Resources: refused '" + name + "': it links outside the data folder");
    return false;
}

}  // namespace

// A name may only walk down from the root: no absolute path, no "..", no empty or NUL parts.
bool Resources::StaysInside(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    const fs::path p(name);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const fs::path& part : p)
        if (part == "..") return false;
    return true;
}

std::optional<fs::path> Resources::PathOf(const std::string& name) {
    const fs::path realRoot = RootFor(name);
    if (realRoot.empty()) return std::nullopt;
    const fs::path file = realRoot / name;
    std::error_code ec;
    if (!fs::exists(file, ec)) return file;
    const fs::path real = fs::canonical(file, ec);
    if (ec) return file;
    if (!ResolvedInside(realRoot, real, name)) return std::nullopt;
    return real;
}

void Resources::SetRoot(const fs::path& root) {
    if (World* world = World::Current()) world->Local<ResourceRoot>().path = root;
    else StartUpRoot() = root;
}

fs::path Resources::Root() {
    if (World* world = World::Current(); world && !world->Local<ResourceRoot>().path.empty())
        return world->Local<ResourceRoot>().path;
    if (!StartUpRoot().empty()) return StartUpRoot();
    // The build tree's data beside the executable; an install tree's is the application's to name.
    return DataFolder::Locate(DataFolder::ExecutableFolder(), "data");
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    const fs::path realRoot = RootFor(name);
    if (realRoot.empty()) return std::nullopt;
    std::error_code ec;
    static const std::array<const char*, 4> EXTENSIONS = {"", ".txt", ".json", ".csv"};
    for (const char* ext : EXTENSIONS) {
        const fs::path file = realRoot / (name + ext);
        if (!fs::is_regular_file(file, ec)) continue;  // follows links
        const fs::path real = fs::canonical(file, ec);
        if (ec) continue;
        if (!ResolvedInside(realRoot, real, name)) return std::nullopt;
        std::ifstream in(real, std::ios::binary);
        if (!in) {
            Log::Error("Resources: cannot read '" + name + "'");
            return std::nullopt;
        }
        // In blocks: the big tables are megabytes, too many to take a character at a time.
        std::string text;
        if (const auto size = fs::file_size(real, ec); !ec) text.reserve(static_cast<size_t>(size));
        char block[1 << 16];
        while (in.read(block, sizeof block) || in.gcount() > 0) text.append(block, static_cast<size_t>(in.gcount()));
        return text;
    }
    Log::Warning("Resources: no text resource '" + name + "'");
    return std::nullopt;
}

}  // namespace engine
