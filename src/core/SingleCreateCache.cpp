/*
 * Reports a cached name that holds another type, just before `SingleCreateIfNotExist` replaces the
 * object.
 */
#include "core/SingleCreateCache.h"

#include "engine/Log.h"

namespace Drovik {

void SingleCreateCache::LogTypeClash(const std::string& key, const std::string& wanted) {
    engine::Log::Error("Cached object \"" + key + "\" is not a " + wanted + "; it is created again");
}

}  // namespace Drovik
