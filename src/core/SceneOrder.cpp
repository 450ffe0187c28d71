/*
 * Checks a list of class names in scene order against `RULES` and collects each rule the list
 * breaks.
 */
#include "core/SceneOrder.h"

#include <algorithm>

namespace Drovik {

std::vector<SceneOrder::Rule> SceneOrder::Broken(const std::vector<std::string>& order) {
    auto position = [&order](std::string_view name) {
        return static_cast<size_t>(std::find(order.begin(), order.end(), name) - order.begin());
    };
    std::vector<Rule> broken;
    for (const Rule& rule : RULES) {
        const size_t first = position(rule.first);
        if (first == order.size()) continue;
        // An absent `then` gets position `order.size()`, beyond any found index, so its rule
        // holds: {"DataController"} alone compares 0 < 1.
        const bool holds = rule.then == ANY_OTHER ? first == 0 : first < position(rule.then);
        if (!holds) broken.push_back(rule);
    }
    return broken;
}

}  // namespace Drovik
