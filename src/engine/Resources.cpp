#include "engine/Resources.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

fs::path& SetRootSlot() {
    static fs::path s_root;
    return s_root;
}

fs::path ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

// A name may only walk down from the root: no absolute path, no "..", no empty or NUL parts.
bool IsPlainRelative(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    const fs::path p(name);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const fs::path& part : p)
        if (part == "..") return false;
    return true;
}

bool Inside(const fs::path& root, const fs::path& candidate) {
    auto [r, c] = std::mismatch(root.begin(), root.end(), candidate.begin(), candidate.end());
    return r == root.end();
}

}  // namespace

void Resources::SetRoot(const fs::path& root) { SetRootSlot() = root; }

fs::path Resources::Root() {
    if (!SetRootSlot().empty()) return SetRootSlot();
    const fs::path exeDir = ExecutableFolder();
    if (exeDir.empty()) return {};
    std::error_code ec;
    for (const fs::path& guess : {exeDir / "data", exeDir / ".." / "share" / "tidewar" / "data"})
        if (fs::is_directory(guess, ec)) return guess.lexically_normal();
    return {};
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    if (!IsPlainRelative(name)) {
        Log::Error("Resources: refused the resource name '" + name + "': it must stay inside the data folder");
        return std::nullopt;
    }
    const fs::path root = Root();
    std::error_code ec;
    const fs::path realRoot = root.empty() ? fs::path() : fs::canonical(root, ec);
    if (root.empty() || ec) {
        Log::Warning("Resources: no data folder for '" + name + "'");
        return std::nullopt;
    }
    static const std::array<const char*, 4> EXTENSIONS = {"", ".txt", ".json", ".csv"};
    for (const char* ext : EXTENSIONS) {
        const fs::path file = realRoot / (name + ext);
        if (!fs::is_regular_file(file, ec)) continue;  // follows links
        const fs::path real = fs::canonical(file, ec);
        if (ec) continue;
        if (!Inside(realRoot, real)) {
            Log::Error("Resources: refused '" + name + "': it links outside the data folder");
            return std::nullopt;
        }
        std::ifstream in(real, std::ios::binary);
        if (!in) {
            Log::Error("Resources: cannot read '" + name + "'");
            return std::nullopt;
        }
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    Log::Warning("Resources: no text resource '" + name + "'");
    return std::nullopt;
}

}  // namespace engine
