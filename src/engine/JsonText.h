#pragma once
#include <cstddef>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// The deepest nesting of arrays and objects a JSON text we read may have, well above anything
/// the game writes. The parser itself copes with any depth, but copying, comparing and writing
/// a tree recurse once per level, so a damaged or hostile text of a few hundred thousand
/// brackets would exhaust the stack long after it was read.
constexpr size_t JSON_MAX_DEPTH = 64;

/// Whether no array or object in `text` nests deeper than `maxDepth`; brackets inside strings
/// do not count. One pass, nothing allocated; says nothing of whether the text is JSON.
bool JsonDepthWithin(std::string_view text, size_t maxDepth = JSON_MAX_DEPTH);

/// The tree of `text`; a discarded value when it is not JSON or nests deeper than
/// JSON_MAX_DEPTH. Never throws.
nlohmann::json ParseJson(std::string_view text);
/// As ParseJson, keeping members in their written order.
nlohmann::ordered_json ParseOrderedJson(std::string_view text);

}  // namespace engine
