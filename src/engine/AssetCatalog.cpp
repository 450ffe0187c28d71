/*
 * Parses a text and offers each member of its root object to a callback, counting the accepted
 * ones. A rejected entry is logged and the walk goes on, so one bad entry costs only itself.
 */
#include "engine/AssetCatalog.h"

#include <nlohmann/json.hpp>

#include "engine/JsonText.h"

namespace engine {

size_t ReadCatalogEntries(const std::string& jsonText, const std::string& source,
                          const std::function<bool(const std::string& name, const nlohmann::json& entry)>& add) {
    nlohmann::json root = ParseJson(jsonText);
    // An array or a bare number can parse too, but it has no names to hand on.
    if (root.is_discarded() || !root.is_object()) {
        Log::Error(source + ": not a JSON object of named entries");
        return 0;
    }
    size_t added = 0;
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!add(it.key(), it.value())) {
            Log::Error(source + ": skipped malformed entry \"" + it.key() + "\"");
            continue;
        }
        ++added;
    }
    return added;
}

}  // namespace engine
