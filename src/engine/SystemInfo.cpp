/*
 * Describes the machine and gives the installation an id. Model and system strings are worked out
 * on the first call and cached for the process; the id is read from the current world's store each
 * time.
 */
#include "engine/SystemInfo.h"

#include <sys/utsname.h>

#include <cstdio>
#include <fstream>

#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Rng.h"
#include "engine/World.h"

namespace engine {
namespace {

bool IsDeviceId(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

std::string SystemInfo::deviceModel() {
    static const std::string s_model = [] {
        std::ifstream in("/sys/class/dmi/id/product_name");
        std::string line;
        if (in && std::getline(in, line) && !line.empty()) return line;
        return std::string("PC");
    }();
    return s_model;
}

std::string SystemInfo::operatingSystem() {
    static const std::string s_os = [] {
        utsname u{};
        if (uname(&u) != 0) return std::string("Linux");
        return std::string(u.sysname) + " " + u.release + " " + u.machine;
    }();
    return s_os;
}

std::string SystemInfo::deviceUniqueIdentifier() {
    World* w = World::Current();
    if (!w) return "";
    Prefs& prefs = w->prefs();
    std::string id = prefs.GetString(DEVICE_ID_KEY);
    // A missing or malformed stored value falls through and is replaced by a new id.
    if (IsDeviceId(id)) return id;
    Rng rng(w->random().NextSeed());
    char hex[33];
    // Each pass writes eight digits and a terminator, which the next pass overwrites; the last one
    // lands at index 32.
    for (int i = 0; i < 4; ++i) std::snprintf(hex + 8 * i, 9, "%08x", static_cast<unsigned>(rng.NextUInt()));
    id.assign(hex, 32);
    prefs.SetString(DEVICE_ID_KEY, id);
    return id;
}

}  // namespace engine
