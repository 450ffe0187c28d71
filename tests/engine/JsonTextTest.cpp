/*
 * Tests the depth check that guards JSON parsing, then the two parsers and the sprite catalogue
 * behind it. Text is built to sit just at or just past JSON_MAX_DEPTH, or far beyond it. The same
 * limit is followed from the plain check, through a discarded parse result, to a catalogue load
 * that adds nothing and logs one error.
 */
#include "engine/JsonText.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/SpriteCatalog.h"
#include "engine/World.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace std::string_literals;

namespace {

// Wraps a single 0 in depth pairs, so Nested(2) gives [[0]]. The result is already in dump() form,
// which lets a parse be compared with its own input.
std::string Nested(size_t depth, const std::string& open = "[", const std::string& close = "]") {
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += open;
    text += "0";
    for (size_t i = 0; i < depth; ++i) text += close;
    return text;
}

}  // namespace

TEST(JsonDepth, CountsOnlyBracketsOutsideStrings) {
    struct Case {
        const char* name;
        std::string text;
        bool within;
    };
    // In the escaped backslash case the string ends before the brackets, so the outer bracket plus
    // JSON_MAX_DEPTH more is one too many.
    const Case cases[] = {
        {"at the limit", Nested(JSON_MAX_DEPTH), true},
        {"one past it", Nested(JSON_MAX_DEPTH + 1), false},
        {"objects count as arrays do", Nested(JSON_MAX_DEPTH + 1, "{\"k\":", "}"), false},
        {"siblings do not add up", "["s + Nested(JSON_MAX_DEPTH - 1) + "," + Nested(JSON_MAX_DEPTH - 1) + "]", true},
        {"brackets in a string", "[\""s + std::string(1000, '[') + "\"]", true},
        {"an escaped quote keeps the string open", "[\"\\\""s + std::string(1000, '{') + "\"]", true},
        {"an escaped backslash closes it", "[\"\\\\\""s + std::string(JSON_MAX_DEPTH, '[') + "]", false},
        {"stray closers do not buy depth", std::string(1000, ']') + Nested(JSON_MAX_DEPTH + 1), false},
        {"unclosed, as a cut-off save is", std::string(JSON_MAX_DEPTH + 1, '['), false},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonDepthWithin(c.text), c.within) << c.name;
}

TEST(JsonDepth, ParsingRefusesDeepTextAndReadsTheRest) {
    const std::string deep = "{\"level\":" + Nested(300'000) + "}";
    EXPECT_TRUE(ParseJson(deep).is_discarded());
    EXPECT_TRUE(ParseOrderedJson(deep).is_discarded());
    EXPECT_TRUE(ParseJson("{\"a\": ").is_discarded());

    // The brackets inside the string value must neither count as depth nor be changed by parsing.
    const nlohmann::ordered_json ok = ParseOrderedJson(R"({"z": [1, {"y": "[[["}], "a": 2})");
    ASSERT_TRUE(ok.is_object());
    EXPECT_EQ(ok.begin().key(), "z") << "members keep their written order";
    EXPECT_EQ(ok["z"][1]["y"], "[[[");
    EXPECT_EQ(ParseJson(Nested(JSON_MAX_DEPTH)).dump(), Nested(JSON_MAX_DEPTH));
}

TEST(JsonDepth, ADeepCatalogueIsLoggedAndAddsNothing) {
    World world;
    LogCapture log(world);
    SpriteCatalog catalog;
    EXPECT_EQ(catalog.Load("{\"ship\": {\"size\": " + Nested(300'000) + "}}", "sprites.json"), 0u);
    EXPECT_EQ(catalog.size(), 0u);
    EXPECT_EQ(log.Count(LogKind::Error, "sprites.json"), 1);
}
