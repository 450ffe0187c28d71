/*
 * Tests JsonTextModule on records declared here: ToJson writes the members, FromJson starts from a
 * constructed record and fills in what the text holds, or gives null when the text or a member
 * cannot be used, and Parse stops at the tree. Some tests also read the fixture's log, because a
 * null result alone does not tell the cause. One test passes the module to both preference stores
 * to see that map order survives storage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/BigIntegerJson.h"
#include "core/JsonFields.h"
#include "core/JsonTextModule.h"
#include "core/OrderedMap.h"
#include "core/PrefsModule.h"
#include "core/SecurePrefsModule.h"
#include "engine/World.h"
#include "state/PlayerSecret.h"
#include "support/StoreFixture.h"

using namespace _DrovikModules;
using Drovik::OrderedMap;

namespace {

// The values have gaps, so a written number cannot be confused with a position: Captain is second
// but is written as 3.
enum class Rank { Ensign = 0, Captain = 3, Admiral = 7 };

// Declared out of alphabetical order on purpose.
struct Crew {
    // The defaults all differ from the zero value of their type, so a member that kept its default
    // can be told from one that was cleared.
    std::string zulu = "z";
    int32_t alpha = 1;
    float mike = 2.5f;
    bool bravo = true;
    Rank rank = Rank::Captain;
    DROVIK_JSON_FIELDS(Crew, zulu, alpha, mike, bravo, rank)
};

// flagship starts as null and reserve with an object, which lets the tests see absent and null
// members from both sides. The maps cover text, number and enum keys.
struct Fleet {
    std::shared_ptr<Crew> flagship;
    std::shared_ptr<Crew> reserve = std::make_shared<Crew>();
    std::vector<Crew> escorts;
    OrderedMap<std::string, int32_t> cargo;
    OrderedMap<int32_t, Crew> berths;
    OrderedMap<Rank, std::string> ranks;
    DROVIK_JSON_FIELDS(Fleet, flagship, reserve, escorts, cargo, berths, ranks)
};

struct Veteran : Crew {
    int32_t medals = 4;
    DROVIK_JSON_DERIVED_FIELDS(Veteran, Crew, medals)
};

// vaults checks that big numbers are also handled as the values of a map.
struct Treasury {
    Drovik::BigInteger gold = 100;
    int32_t day = 1;
    OrderedMap<std::string, Drovik::BigInteger> vaults;
    DROVIK_JSON_FIELDS(Treasury, gold, day, vaults)
};

class JsonTextModuleTest : public storetest::StoreFixture {
protected:
    JsonTextModule json;
};

TEST_F(JsonTextModuleTest, WritesMembersInDeclaredOrder) {
    Crew crew;
    crew.zulu = "q";
    crew.rank = Rank::Admiral;
    EXPECT_EQ(json.ToJson(crew), R"({"zulu":"q","alpha":1,"mike":2.5,"bravo":true,"rank":7})");
    // The base's members come first, then the derived record's own.
    EXPECT_EQ(json.ToJson(Veteran{}), R"({"zulu":"z","alpha":1,"mike":2.5,"bravo":true,"rank":3,"medals":4})");
    EXPECT_EQ(json.ToJson(std::shared_ptr<Crew>()), "null");
}

TEST_F(JsonTextModuleTest, MissingMembersKeepTheirConstructorValues) {
    // One known member, one unknown and one null: the unknown is passed over without harm to the
    // rest.
    auto crew = json.FromJson<Crew>(R"({"alpha":9,"unknown":[1,2],"mike":null})");
    ASSERT_NE(crew, nullptr);
    EXPECT_EQ(crew->alpha, 9);
    EXPECT_EQ(crew->zulu, "z");
    EXPECT_EQ(crew->mike, 2.5f);  // a null number keeps its value too
    EXPECT_TRUE(crew->bravo);
    EXPECT_EQ(crew->rank, Rank::Captain);

    auto veteran = json.FromJson<Veteran>(R"({"zulu":"old"})");
    ASSERT_NE(veteran, nullptr);
    EXPECT_EQ(veteran->zulu, "old");
    EXPECT_EQ(veteran->medals, 4);

    auto fleet = json.FromJson<Fleet>(R"({"escorts":[{"alpha":5}]})");
    ASSERT_NE(fleet, nullptr);
    // List elements also start from their constructor, so the escort has zulu "z" though the text
    // gives only alpha.
    ASSERT_EQ(fleet->escorts.size(), 1u);
    EXPECT_EQ(fleet->escorts[0].alpha, 5);
    EXPECT_EQ(fleet->escorts[0].zulu, "z");
    // reserve is absent from the text, so the constructor's object stays; only a written null
    // would remove it.
    EXPECT_NE(fleet->reserve, nullptr);
}

TEST_F(JsonTextModuleTest, UnusableTextReadsAsEmpty) {
    // The texts are blank, cut short, of the wrong top-level kind, followed by extra characters or
    // hold a member of the wrong type. One bad member is enough to lose the whole record, with no
    // half-filled result.
    for (const char* text : {"", "   ", "{", "{\"alpha\":1", "null", "[1,2]", "42", "\"text\"",
                             "{\"alpha\":\"not a number\"}", "{\"zulu\":12}", "{} trailing"})
        EXPECT_EQ(json.FromJson<Crew>(text), nullptr) << text;
    EXPECT_EQ(json.FromJson<Fleet>(R"({"cargo":[1]})"), nullptr);
    EXPECT_EQ(json.FromJson<Fleet>(R"({"berths":{"x":{}}})"), nullptr);  // key not a number
    EXPECT_FALSE(Problems().empty());
}

// A save's keys ship with the game, so its text is outside input; these once overflowed the stack.
TEST_F(JsonTextModuleTest, ARecordNestedHundredsOfThousandsDeepReadsAsEmpty) {
    const std::string open(300'000, '['), close(300'000, ']');
    // Depth is tried at the top level, inside a member and with brackets that are never closed.
    // The last one must also be logged as too deep, so the limit is met before the end of the text
    // is.
    for (const std::string& text : {open + close, "{\"level\":" + open + close + "}", open})
        EXPECT_EQ(json.FromJson<Drovik::PlayerSecret>(text), nullptr);
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "too deeply nested"), 3);
}

TEST_F(JsonTextModuleTest, AWholeNumberOutsideItsMembersTypeIsADamagedFieldNotAWrappedOne) {
    struct Case {
        const char* text;
        bool reads;
        int32_t alpha;
    };
    // The limits of int32_t are read, and 2.0 counts as whole. 4294967297 is 2^32 + 1: cut to 32
    // bits it would be 1, which is also alpha's default, so only the null result shows the damage.
    // The lowest value is written as a subtraction because 2147483648 does not fit an int before
    // the minus applies.
    for (const Case& c : {Case{R"({"alpha":2147483647})", true, 2147483647},
                          Case{R"({"alpha":-2147483648})", true, -2147483647 - 1},
                          Case{R"({"alpha":2.0})", true, 2},
                          Case{R"({"alpha":2147483648})", false, 0},
                          Case{R"({"alpha":4294967297})", false, 0},
                          Case{R"({"alpha":-2147483649})", false, 0},
                          Case{R"({"alpha":1e10})", false, 0},
                          Case{R"({"alpha":18446744073709551615})", false, 0}}) {
        // Without this a warning left by an earlier row could satisfy the count for this one.
        log.lines.clear();
        auto crew = json.FromJson<Crew>(c.text);
        ASSERT_EQ(crew != nullptr, c.reads) << c.text;
        if (crew) EXPECT_EQ(crew->alpha, c.alpha) << c.text;
        else EXPECT_GT(log.Count(engine::LogKind::Warning, "alpha"), 0) << "the log names the member: " << c.text;
    }
    // The same in a record of a record.
    EXPECT_EQ(json.FromJson<Fleet>(R"({"reserve":{"alpha":99999999999}})"), nullptr);
}

TEST_F(JsonTextModuleTest, NestedRecordsAndMapsRoundTripInOrder) {
    Fleet fleet;
    fleet.reserve = nullptr;
    fleet.escorts = {Crew{}, Crew{}};
    fleet.escorts[1].alpha = 8;
    fleet.cargo["zinc"] = 3;
    fleet.cargo["amber"] = 1;
    fleet.cargo["mica"] = 2;
    fleet.cargo["zinc"] = 30;  // keeps its place
    // The keys go in as 30, 4, 17, which is neither rising nor falling, so a map that sorted them
    // would be noticed. Indexing a new key creates a Crew with its defaults.
    fleet.berths[30].zulu = "thirty";
    fleet.berths[4].zulu = "four";
    fleet.berths[17].zulu = "seventeen";
    fleet.ranks[Rank::Admiral] = "high";
    fleet.ranks[Rank::Ensign] = "low";

    std::string text = json.ToJson(fleet);
    EXPECT_NE(text.find(R"("cargo":{"zinc":30,"amber":1,"mica":2})"), std::string::npos) << text;
    // Enum keys are written as their numbers in text form, since JSON keys must be strings.
    EXPECT_NE(text.find(R"("ranks":{"7":"high","0":"low"})"), std::string::npos) << text;

    auto back = json.FromJson<Fleet>(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->flagship, nullptr);
    EXPECT_EQ(back->reserve, nullptr);  // a stored null wins over the constructor's object
    EXPECT_EQ(back->escorts[1].alpha, 8);
    EXPECT_EQ(back->cargo, fleet.cargo);
    // The keys are gathered in iteration order to check the order on its own.
    std::vector<int32_t> berthOrder;
    for (auto& [key, crew] : back->berths) berthOrder.push_back(key);
    EXPECT_EQ(berthOrder, (std::vector<int32_t>{30, 4, 17}));
    EXPECT_EQ(back->berths.at(17).zulu, "seventeen");
    EXPECT_EQ(back->ranks, fleet.ranks);
    // Writing the loaded fleet again must give the very same text, which catches any member lost
    // on the way.
    EXPECT_EQ(json.ToJson(*back), text);
}

TEST_F(JsonTextModuleTest, MapOrderSurvivesASaveAndReloadThroughBothStores) {
    auto saved = std::make_shared<Fleet>();
    for (const char* name : {"kelp", "anchor", "zeppelin", "barnacle"}) saved->cargo[name] = 1;
    saved->cargo.erase("anchor");
    saved->cargo["anchor"] = 2;  // re-added: now last

    auto service = std::make_shared<JsonTextModule>();
    PrefsModule plain(prefs, service);
    SecurePrefsModule secure(SecurityPrefs(prefs, storetest::TestSettings()), service);
    // The stores are built on the same prefs and use the same key, so each one writes, saves and
    // reads back before the other has its turn.
    for (IDataService* store : std::initializer_list<IDataService*>{&plain, &secure}) {
        store->SetObject("fleet", saved);
        store->Save();
        // The fallback is null, so a failed load stops at the assert instead of passing for an
        // empty fleet.
        auto loaded = store->GetObject<Fleet>("fleet", nullptr);
        ASSERT_NE(loaded, nullptr);
        std::vector<std::string> order;
        for (auto& [name, count] : loaded->cargo) order.push_back(name);
        EXPECT_EQ(order, (std::vector<std::string>{"kelp", "zeppelin", "barnacle", "anchor"}));
    }
}

TEST_F(JsonTextModuleTest, OddValuesNeverMakeAWriteThrowOrLoseTheRecord) {
    Crew crew;
    // 0xff cannot occur in UTF-8, and NaN has no form as a JSON number. The byte comes back as the
    // replacement character U+FFFD, the three bytes EF BF BD, and mike falls back to its default,
    // while alpha arrives intact.
    crew.zulu = "bad \xff byte";
    crew.mike = std::numeric_limits<float>::quiet_NaN();
    crew.alpha = 6;
    std::string text;
    ASSERT_NO_THROW(text = json.ToJson(crew));
    auto back = json.FromJson<Crew>(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->alpha, 6);
    EXPECT_EQ(back->mike, 2.5f);
    EXPECT_EQ(back->zulu, "bad \xef\xbf\xbd byte");
}

TEST_F(JsonTextModuleTest, BigIntegersAreDecimalTexts) {
    Treasury treasury;
    // 39 digits are beyond 64 bits, so the value survives only if it never passes through a
    // built-in number type.
    treasury.gold = Drovik::BigInteger::Parse("-123456789012345678901234567890123456789");
    treasury.vaults["deep"] = Drovik::BigInteger::Parse("99999999999999999999999");
    std::string text = json.ToJson(treasury);
    EXPECT_EQ(text, R"({"gold":"-123456789012345678901234567890123456789","day":1,)"
                    R"("vaults":{"deep":"99999999999999999999999"}})");
    auto back = json.FromJson<Treasury>(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->gold, treasury.gold);
    EXPECT_EQ(back->vaults.at("deep"), treasury.vaults.at("deep"));

    // A bare whole number is accepted as well as a text; this one is 2^64 - 1, the largest
    // unsigned 64-bit value.
    auto fromNumber = json.FromJson<Treasury>(R"({"gold":18446744073709551615,"day":-3})");
    ASSERT_NE(fromNumber, nullptr);
    EXPECT_EQ(fromNumber->gold.ToString(), "18446744073709551615");
    EXPECT_EQ(json.FromJson<Treasury>(R"({"day":2})")->gold, 100);
    // Stray letters, an empty text, a fraction and a boolean each make the whole record
    // unreadable, where an absent gold just stays at 100.
    for (const char* bad : {R"({"gold":"12x"})", R"({"gold":""})", R"({"gold":1.5})", R"({"gold":true})"})
        EXPECT_EQ(json.FromJson<Treasury>(bad), nullptr) << bad;
}

TEST_F(JsonTextModuleTest, ParseGivesTheTreeOrDiscarded) {
    auto tree = json.Parse(R"({"b":1,"a":[true]})");
    // "b" is still first, so the tree keeps the order of the text and does not sort its keys.
    EXPECT_EQ(tree.begin().key(), "b");
    EXPECT_TRUE(tree["a"][0].get<bool>());
    // Parse returns a tree by value, so failure shows as a discarded tree and not as null.
    EXPECT_TRUE(json.Parse("").is_discarded());
    EXPECT_TRUE(json.Parse("{").is_discarded());
}

}  // namespace
