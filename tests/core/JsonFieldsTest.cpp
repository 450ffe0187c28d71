/*
 * Compares a JSON tree with the record read from it in two ways and expects the same reports:
 * CompareRecord walks the members through a MemberCheck, CompareWritten writes the record to a
 * tree and compares the trees. A report is a pair: true with the path of a member the text lacks,
 * false with the path of a key the record does not know. The tree must be read into the record
 * first, since both ways work on the filled lists and pointers.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/JsonFields.h"

namespace {

using Drovik::JsonFields::Tree;

struct Gun {
    int32_t calibre = 1;
    std::string name = "gun";
    DROVIK_JSON_FIELDS(Gun, calibre, name)
};

// The members cover the shapes a walk must handle: lists, a pointer, a list of pointers, a list of
// lists, a map and plain values.
struct Hull {
    std::vector<Gun> guns;
    std::shared_ptr<Gun> spare;
    std::vector<std::shared_ptr<Gun>> racks;
    std::map<std::string, Gun> named;  // no walk of its own: written and compared as a tree
    std::vector<std::vector<Gun>> decks;
    std::vector<int32_t> crew;
    DROVIK_JSON_FIELDS(Hull, guns, spare, racks, named, decks, crew)
};

// Naming the base in the macro puts Hull's members before bow and speed, also in the reports.
struct Flagship : Hull {
    Gun bow;
    float speed = 1;
    DROVIK_JSON_DERIVED_FIELDS(Flagship, Hull, bow, speed)
};

using Reports = std::vector<std::pair<bool, std::string>>;

// The members' walk hears what writing the record and comparing both trees hears, in the same
// order, at every depth and through every kind of member.
TEST(MemberCheck, WalkingTheRecordReportsAsComparingItsWrittenTree) {
    // The first text is complete and has nothing to report. The second mixes missing and unknown
    // keys at several depths. The third leaves out whole members and hides an empty object in an
    // inner list.
    const char* texts[] = {
        R"({"guns": [], "spare": null, "racks": [], "named": {}, "decks": [], "crew": [], "bow": {"calibre": 2,
            "name": "b"}, "speed": 3})",
        R"({"speed": 3, "bow": {"name": "b", "odd": 1}, "guns": [{"calibre": 2}, {"name": "x", "calibre": 1, "deep": {}}],
            "racks": [null, {"calibre": 5, "extra": [1]}], "spare": {"name": "s"},
            "named": {"a": {"calibre": 2, "x": 1}, "b": {}}, "decks": [[{"calibre": 1, "name": "d"}], [{"odd": 1}]],
            "crew": [1, 2], "": 1, "[x": 2, "tail": {"more": 1}})",
        R"({"spare": null, "racks": [null], "decks": [[], [{}]]})",
    };
    for (const char* text : texts) {
        const Tree tree = Tree::parse(text);
        Flagship ship;
        // Creates the elements the paths point into: for decks [[], [{}]] the second deck gets one
        // default Gun, whose two members are then reported as missing.
        Drovik::JsonFields::FromTree(tree, ship);
        Reports walked, written;
        Drovik::JsonFields::CompareRecord(
            tree, [&ship](Drovik::JsonFields::MemberCheck& check) { drovik_json_members(check, ship); },
            [&walked](bool missing, const std::string& path) { walked.emplace_back(missing, path); });
        Drovik::JsonFields::CompareWritten(
            tree, [&ship](Tree& out) { Drovik::JsonFields::ToTree(out, ship); },
            [&written](bool missing, const std::string& path) { written.emplace_back(missing, path); });
        // Whole lists are compared, so a difference in order fails as well.
        EXPECT_EQ(walked, written) << text;
    }
    // The second text's reports, for a check of the oracle itself.
    const Tree tree = Tree::parse(texts[1]);
    Flagship ship;
    Drovik::JsonFields::FromTree(tree, ship);
    Reports walked;
    Drovik::JsonFields::CompareRecord(
        tree, [&ship](Drovik::JsonFields::MemberCheck& check) { drovik_json_members(check, ship); },
        [&walked](bool missing, const std::string& path) { walked.emplace_back(missing, path); });
    // Order follows the record, not the text: guns come before bow although the text has bow
    // first. Within one object missing members precede unknown keys. An unknown key is one report
    // whatever it holds, so "tail" appears without "tail.more", and the null in racks[0] gives
    // none. Odd keys such as "" and "[x" stand in the path as they are.
    EXPECT_EQ(walked, (Reports{{true, "guns[0].name"},
                               {false, "guns[1].deep"},
                               {true, "spare.calibre"},
                               {true, "racks[1].name"},
                               {false, "racks[1].extra"},
                               {true, "named.a.name"},
                               {false, "named.a.x"},
                               {true, "named.b.calibre"},
                               {true, "named.b.name"},
                               {true, "decks[1][0].calibre"},
                               {true, "decks[1][0].name"},
                               {false, "decks[1][0].odd"},
                               {true, "bow.calibre"},
                               {false, "bow.odd"},
                               {false, ""},
                               {false, "[x"},
                               {false, "tail"}}));
}

}  // namespace
