/*
 * Runs the text side of the typed conversions: a tree is filled and then written, or parsed and
 * then handed to a callback, through the virtual `Parse` and `Write`.
 */
#include "core/IJsonService.h"

#include <nlohmann/json.hpp>

namespace _DrovikModules {

std::string IJsonService::WriteTree(const std::function<void(Tree&)>& fill) const {
    Tree tree;
    fill(tree);
    return Write(tree);
}

void IJsonService::ReadTree(const std::string& json, const std::function<void(const Tree&)>& read) const {
    Tree tree = Parse(json);
    if (tree.is_discarded() || tree.is_null()) return;
    try {
        read(tree);
    } catch (const std::exception& e) {
        // `FromJson` assigns its result after the read has finished, so a throw caught here leaves
        // that result null, not half filled.
        ReportUnreadable(e.what());
    }
}

}  // namespace _DrovikModules
