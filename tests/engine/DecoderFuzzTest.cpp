// The engine's readers of outside bytes, fed mutated real inputs: each must answer (a value, a
// refusal, a log line) without crashing, hanging or throwing. Run under the sanitizers to
// catch what does not crash outright.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AnimatorCatalog.h"
#include "engine/JsonText.h"
#include "engine/LogSinks.h"
#include "engine/RichText.h"
#include "engine/SkeletonCatalog.h"
#include "engine/SpriteCatalog.h"
#include "engine/SqlitePrefs.h"
#include "engine/World.h"
#include "support/InputMutator.h"
#include "support/ShippedData.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Malformed entries are logged by the thousand; none of it is what these tests look at.
class DecoderFuzz : public ::testing::Test {
protected:
    DecoderFuzz() { world.logSinks().SetStderr(false); }
    World world;
};

std::vector<std::string> ShippedCatalogues() {
    std::vector<std::string> seeds;
    for (const char* file : {"sprites.json", "skeletons.json", "animators.json"}) {
        seeds.push_back(ShippedDataText(file));
        // An empty seed would give the mutator nothing real to change, so a missing file fails the
        // test instead of quietly weakening it.
        EXPECT_FALSE(seeds.back().empty()) << "data/" << file << " is missing";
    }
    return seeds;
}

}  // namespace

TEST_F(DecoderFuzz, JsonText) {
    InputMutator mutator(ShippedCatalogues());
    FuzzEach(mutator, 1000, [](const std::string& text) {
        const nlohmann::json tree = ParseJson(text);
        // Failed parsing shows as a discarded value. A tree that did parse is also written back
        // out, with the replace handler because the default one throws on invalid UTF-8.
        if (!tree.is_discarded()) (void)tree.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        (void)ParseOrderedJson(text);
    });
}

TEST_F(DecoderFuzz, Catalogues) {
    InputMutator mutator(ShippedCatalogues());
    FuzzEach(mutator, 800, [](const std::string& text) {
        // The catalogues are new for each input, so entries from one mutation can't affect the
        // next. All three read the same text, which also feeds each reader the layout meant for
        // the other two.
        SpriteCatalog sprites;
        SkeletonCatalog skeletons;
        AnimatorCatalog animators;
        sprites.Load(text, "sprites.json");
        skeletons.Load(text, "skeletons.json");
        animators.Load(text, "animators.json");
    });
}

TEST_F(DecoderFuzz, RichText) {
    // The seeds mix well-formed nesting with a zero size and closing tags that nothing opened, so
    // mutations start close to the edge cases.
    InputMutator mutator({"<color=#FFD700>12.5K</color> gold", "<b><size=40>LEVEL 7</size></b>\nNext",
                          "<color=\"red\">-3</color><i>crit</i>", "<color=#11223344><b>x</b></color>", "plain text",
                          "<size=0>", "</b></color>"});
    FuzzEach(mutator, 2000, [](const std::string& text) {
        (void)ParseRichText(text, Color::white());
        Color color;
        (void)ParseHtmlColor(text, color);
    });
}

TEST_F(DecoderFuzz, StoreFile) {
    TempFolder folder;
    {
        // The seed is a real store holding text, integer, float and empty-key entries. The block
        // closes it before the file is read back as bytes.
        SqlitePrefs prefs(folder.path());
        prefs.SetString("PlayerData", R"({"level":9,"gold":"12.5K"})");
        prefs.SetString("", "the empty key");
        prefs.SetInt("session", 42);
        prefs.SetFloat("volume", 0.75f);
        ASSERT_TRUE(prefs.Save());
    }
    InputMutator mutator({folder.Read(SqlitePrefs::FILE_NAME)});
    FuzzEach(mutator, 300, [&folder](const std::string& bytes) {
        folder.Write(SqlitePrefs::FILE_NAME, bytes);
        // The store is opened on the damaged file and each key it lists is read, so both opening
        // and fetching values meet the damage.
        SqlitePrefs prefs(folder.path());
        for (const std::string& key : prefs.Keys()) (void)prefs.GetString(key);
    });
}
