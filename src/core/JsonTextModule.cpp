#include "core/JsonTextModule.h"

#include <nlohmann/json.hpp>

#include "engine/JsonText.h"
#include "engine/Log.h"

namespace _DrovikModules {

IJsonService::Tree JsonTextModule::Parse(const std::string& json) const {
    // An empty text is the usual "nothing stored"; only a damaged one is worth a log line.
    if (json.empty()) return Tree(Tree::value_t::discarded);
    Tree tree = engine::ParseOrderedJson(json);
    if (tree.is_discarded())
        engine::Log::Warning("JsonTextModule: unparsable or too deeply nested JSON text answered empty");
    return tree;
}

std::string JsonTextModule::Write(const Tree& tree) const {
    // Invalid UTF-8 in a text member must not make a save throw; it is written replaced.
    return tree.dump(-1, ' ', false, Tree::error_handler_t::replace);
}

void JsonTextModule::ReportUnreadable(const std::string& reason) const {
    engine::Log::Warning("JsonTextModule: JSON text does not fit its record, answered empty: " + reason);
}

}  // namespace _DrovikModules
