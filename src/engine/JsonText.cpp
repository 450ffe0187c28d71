/*
 * Parsing takes two passes over the text: a bracket scan that bounds the nesting, then the
 * library's parser, reached only when the scan passes.
 */
#include "engine/JsonText.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

template <class Json>
Json Parse(std::string_view text) {
    if (!JsonDepthWithin(text)) return Json(Json::value_t::discarded);
    // With the callback null and exceptions off, malformed text also yields a discarded value.
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

}  // namespace

bool JsonDepthWithin(std::string_view text, size_t maxDepth) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;  // the escaped character cannot end the string
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, `[[[` fails at its third bracket, while `[][][]` passes because
            // each closer brings depth back to 0.
            if (++depth > maxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

nlohmann::json ParseJson(std::string_view text) { return Parse<nlohmann::json>(text); }

nlohmann::ordered_json ParseOrderedJson(std::string_view text) { return Parse<nlohmann::ordered_json>(text); }

}  // namespace engine
