/*
 * Walks the JSON config tables recursively, gathers each non-empty string held under a known
 * picture member, adds the sprite constants a regex finds in the interface's style header, and
 * expects each gathered name to be a key of the sprite catalogue. Names are stored paired with
 * their place of origin, so a failure says where to look. Both sources fill one set before the
 * check runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ShippedData.h"

namespace {

// Members of the tables and templates that name a picture.
const std::set<std::string> PICTURE_MEMBERS = {
    "spr",         "icon",          "giftIcon",       "rankSpr",     "frameSpr",  "sprite",
    "hookSpr",     "nestSpr",       "vacuumSpr",      "goldResearchSpr", "typeSpr", "polyFrame",
    "rectangleFrame", "circleFrame", "gradeSpr",      "squareFrame", "shipImg",   "image",
    "listSprite",  "listSpriteWeapon", "listSpriteArmor", "listAircraftSpr", "rewardSpr", "shipSpr",
};

// The member name is passed unchanged through arrays but replaced by the key inside objects:
// {"icon": ["a", "b"]} yields a and b, both under icon.
void Collect(const nlohmann::json& value, const std::string& member, const std::string& where,
             std::set<std::pair<std::string, std::string>>& names) {
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) Collect(child, key, where, names);
    } else if (value.is_array()) {
        for (const auto& child : value) Collect(child, member, where, names);
    } else if (value.is_string() && PICTURE_MEMBERS.contains(member) && !value.get<std::string>().empty()) {
        names.emplace(value.get<std::string>(), where + " " + member);
    }
}

}  // namespace

// A picture a table, a template or the interface's style names but the catalogue lacks is drawn
// as nothing; every one needs an entry (data/sprites.json, drawn by scripts/make-sprites.py).
TEST(PictureNames, EveryPictureTheGameNamesHasAnEntry) {
    const nlohmann::json catalogue = nlohmann::json::parse(ShippedDataText("sprites.json"));
    std::set<std::pair<std::string, std::string>> names;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(TIDEWAR_DATA_DIR) / "config")) {
        if (file.path().extension() != ".json") continue;
        const std::string name = "config/" + file.path().filename().string();
        Collect(nlohmann::json::parse(ShippedDataText(name)), "", name, names);
    }
    std::ifstream style(std::filesystem::path(TIDEWAR_DATA_DIR) / ".." / "src" / "ui" / "kit" / "UiStyle.h");
    ASSERT_TRUE(style) << "the interface's style header is not beside the data folder";
    const std::string text((std::istreambuf_iterator<char>(style)), std::istreambuf_iterator<char>());
    // The capture needs at least one character between the quotes, so a constant set to "" is not
    // collected.
    const std::regex constant(R"re(SPRITE_\w+\s*=\s*"([^"]+)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), constant); it != std::sregex_iterator(); ++it)
        names.emplace((*it)[1].str(), "UiStyle.h");
    // Guards against an empty pass: with no names gathered, the loop below would check nothing and
    // still succeed.
    ASSERT_GT(names.size(), 200u) << "the tables were not read";
    for (const auto& [picture, where] : names) EXPECT_TRUE(catalogue.contains(picture)) << picture << " (" << where << ")";
}
