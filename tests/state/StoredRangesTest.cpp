// Stored records read from hostile text (a save changed outside the game and sealed again):
// every number lands within the range its record declares, unknown enumerations become their
// empty value, long lists are cut, and the sentinels the game writes itself read back as they are.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/JsonTextModule.h"
#include "engine/World.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "features/dailyquest/DailyQuestSaveData.h"
#include "features/dailyspin/DailySpinSaveData.h"
#include "features/mastery/MasterySaveData.h"
#include "features/provision/ProvisionSaveData.h"
#include "features/research/ResearchSaveData.h"
#include "features/shop/ShopSaveData.h"
#include "features/traits/TraitSaveData.h"
#include "modes/TapDamgeSaveData.h"
#include "services/ServiceData.h"
#include "state/BattleSaveData.h"
#include "state/DateTimeSaveData.h"
#include "state/PlayerSecret.h"
#include "support/LogCapture.h"

using namespace Drovik;
using Json = nlohmann::ordered_json;

namespace {

// Reads the text as the record, then writes the record again: what the game would save back.
using RoundTrip = std::function<Json(const std::string&)>;

// Binds a record type into a plain callable, so that cases for different records can share one
// vector. Each call of the closure makes its own module and keeps nothing for the next call.
template <class T>
RoundTrip Through() {
    return [](const std::string& text) {
        _DrovikModules::JsonTextModule json;
        auto record = json.FromJson<T>(text);
        // A failed read yields a null Json, which is not an object, so the case loop's is_object
        // assertion reports it as a lost record.
        if (!record) return Json();
        // Writing and parsing again lets the cases compare what would be stored instead of the
        // fields of a C++ type, so one check serves every record.
        return Json::parse(json.ToJson(*record));
    };
}

// A default-constructed record written out as JSON is the base of a case, so the hostile member is
// the one thing that differs from a fresh record.
template <class T>
Json Defaults() {
    _DrovikModules::JsonTextModule json;
    return Json::parse(json.ToJson(T()));
}

// Going through std::vector makes the result an array whatever the entry is. List(100000, e) is
// how the cases get far past the list bound.
Json List(size_t count, const Json& entry) { return Json(std::vector<Json>(count, entry)); }

// One row of the table: `hostile` goes into `base` at `where`, `trip` runs on the text, and the
// value at `read` is compared with `expected`. The strings are raw pointers, so the rows use
// literals, which outlive the table.
struct Case {
    const char* record;
    Json base;          // the record's text before the hostile member is put in
    const char* where;  // JSON pointer of the hostile member
    Json hostile;
    // Often the same as `where`, but it can go deeper: a list put in at /weaponOwns is checked at
    // /weaponOwns/9999/id.
    const char* read;  // JSON pointer of what is checked after the read
    // Null means that nothing may stand at `read`. Two numbers are compared as doubles, anything
    // else with Json equality, which for ordered_json also depends on the order of an object's
    // members.
    Json expected;
    RoundTrip trip;
};

}  // namespace

TEST(StoredRanges, HostileValuesReadAsTheNearestValueInRangeAndSentinelsAsTheyAre) {
    const Json player = Defaults<PlayerSecret>(), battle = Defaults<BattleSaveData>(),
               time = Defaults<DateTimeSaveData>();
    // One read covers several bad members: type 99 becomes 0, grade 1e10 and level -1 both become
    // 1, and attributes 3, 99, -2 become 3, 0, 0. isEquip is left out here and is expected back as
    // false.
    const Json ammo = {{"type", 99}, {"grade", 1e10}, {"level", -1}, {"attributes", {3, 99, -2}}};
    // Rank 42 comes down to 8, the nearest value in range, while type -1, synergy 9 and bonus -5
    // each become 0. So a number too large is expected to be clamped for rank but emptied for
    // synergy.
    const Json trait = {{"rank", 42}, {"type", -1}, {"synergy", 9}, {"bonus", -5}};
    // The ceiling expected for plain counts: rows feed 1e10, ten times as much, and expect this
    // back. Json equality treats the integer 1000000000 and the double 1e9 as equal, so it also
    // works inside a nested object.
    const double most = 1e9;
    // In the first row -3 put at /level comes back as 1. Amounts such as gold and gem are written
    // as strings, so "-500" and the number -1 both come back as the string "0". The two
    // /weaponOwns rows fix the list bound from both sides: of 100000 entries, index 9999 is still
    // there and index 10000 is gone, so 10000 are kept.
    const std::vector<Case> cases = {
        // counts and amounts
        {"PlayerSecret", player, "/level", -3, "/level", 1, Through<PlayerSecret>()},
        {"PlayerSecret", player, "/level", 1e10, "/level", most, Through<PlayerSecret>()},
        {"PlayerSecret", player, "/session", -4, "/session", 0, Through<PlayerSecret>()},
        {"PlayerSecret", player, "/questProgress", 9223372036854775807LL, "/questProgress", most,
         Through<PlayerSecret>()},
        {"PlayerSecret", player, "/gold", "-500", "/gold", "0", Through<PlayerSecret>()},
        {"PlayerSecret", player, "/gem", -1, "/gem", "0", Through<PlayerSecret>()},
        {"PlayerSecret", player, "/lastTickPlayTime", -1, "/lastTickPlayTime", 0, Through<PlayerSecret>()},
        {"PlayerSecret", player, "/dailyGemUpFleetAdsRemain", 50, "/dailyGemUpFleetAdsRemain",
         PlayerSecret::DAILY_GEM_UP_FLEET_ADS, Through<PlayerSecret>()},
        {"BattleSaveData", battle, "/playerExp", -9, "/playerExp", 0, Through<BattleSaveData>()},
        {"BattleSaveData", battle, "/adsBuyShip", 1e10, "/adsBuyShip", BattleSaveData::DAILY_ADS_UPGRADE,
         Through<BattleSaveData>()},
        {"BattleSaveData", battle, "/cyrstal", "-1", "/cyrstal", "0", Through<BattleSaveData>()},
        {"BattleSaveData", battle, "/expeditionSave/bossKey/key", -2, "/expeditionSave/bossKey/key", 0,
         Through<BattleSaveData>()},
        {"BattleSaveData", battle, "/dictPlayerShip", {{"1", {{"level", -4}, {"exp", 1e12}}}}, "/dictPlayerShip/1",
         {{"level", 1}, {"exp", most}}, Through<BattleSaveData>()},
        // map values, with the board's negative slot keys admitted
        {"BattleSaveData", battle, "/dictSaveMergeShip", {{"-3", 1e10}, {"2", -1}}, "/dictSaveMergeShip",
         {{"-3", most}, {"2", 1}}, Through<BattleSaveData>()},
        // the empty slot's -1 stays; below it is an empty slot too
        {"BattleSaveData", battle, "/equippedItem/weaponId", -1, "/equippedItem/weaponId", -1,
         Through<BattleSaveData>()},
        {"BattleSaveData", battle, "/equippedItem/aircrafts", {-1, 5, -9, 1e10}, "/equippedItem/aircrafts",
         {-1, 5, -1, most}, Through<BattleSaveData>()},
        // lists within their bound
        {"BattleSaveData", battle, "/weaponOwns", List(100000, {{"id", 1}, {"level", 1}, {"shard", 0}}),
         "/weaponOwns/9999/id", 1, Through<BattleSaveData>()},
        {"BattleSaveData", battle, "/weaponOwns", List(100000, {{"id", 1}, {"level", 1}, {"shard", 0}}),
         "/weaponOwns/10000", nullptr, Through<BattleSaveData>()},
        // the speed: the largest the game sets, and never a standstill
        {"DateTimeSaveData", time, "/gameCurrentSpeed", 1e10, "/gameCurrentSpeed", 1.5, Through<DateTimeSaveData>()},
        {"DateTimeSaveData", time, "/gameCurrentSpeed", 1e300, "/gameCurrentSpeed", 1.5, Through<DateTimeSaveData>()},
        {"DateTimeSaveData", time, "/gameCurrentSpeed", 0, "/gameCurrentSpeed", 1, Through<DateTimeSaveData>()},
        {"DateTimeSaveData", time, "/gameCurrentSpeed", -1, "/gameCurrentSpeed", 1, Through<DateTimeSaveData>()},
        {"DateTimeSaveData", time, "/timeQuitGame", -9000000000000000000LL, "/timeQuitGame", 0,
         Through<DateTimeSaveData>()},
        {"DateTimeSaveData", time, "/timeRemainX2", -3, "/timeRemainX2", 0, Through<DateTimeSaveData>()},
        // unknown enumerations become the empty value, never another real item
        {"TapDamgeSaveData", Defaults<TapDamgeSaveData>(), "/AmmunitionOwned", {ammo}, "/AmmunitionOwned/0",
         {{"type", 0}, {"grade", 1}, {"level", 1}, {"isEquip", false}, {"attributes", {3, 0, 0}}},
         Through<TapDamgeSaveData>()},
        {"TapDamgeSaveData", Defaults<TapDamgeSaveData>(), "/bullet", "-7", "/bullet", "0",
         Through<TapDamgeSaveData>()},
        {"TraitSaveData", Defaults<TraitSaveData>(), "/listTrait", {trait}, "/listTrait/0",
         {{"rank", 8}, {"type", 0}, {"synergy", 0}, {"bonus", 0}, {"isLock", false}}, Through<TraitSaveData>()},
        {"ResearchSaveData", Defaults<ResearchSaveData>(), "/listSalvageTool",
         {{{"tool", 7}, {"count", -2}, {"limit", -1}}}, "/listSalvageTool/0",
         {{"tool", 0}, {"count", 0}, {"limit", -1}}, Through<ResearchSaveData>()},
        {"ResearchSaveData", Defaults<ResearchSaveData>(), "/salvageLevel", 0, "/salvageLevel", 1,
         Through<ResearchSaveData>()},
        {"AccessoriesSaveData", Defaults<AccessoriesSaveData>(), "/dictEquipAccessories", {{"1", -1}, {"2", -9}},
         "/dictEquipAccessories", {{"1", -1}, {"2", -1}}, Through<AccessoriesSaveData>()},
        {"AccessoriesSaveData", Defaults<AccessoriesSaveData>(), "/listObtainedAccessories",
         {{{"id", -3}, {"level", 0}, {"type", 77}}}, "/listObtainedAccessories/0",
         {{"id", 0}, {"level", 1}, {"type", 0}}, Through<AccessoriesSaveData>()},
        {"AccessoriesSaveData", Defaults<AccessoriesSaveData>(), "/shell", "-1", "/shell", "0",
         Through<AccessoriesSaveData>()},
        {"ShopSaveData", Defaults<ShopSaveData>(), "/gearSummonLvl", 0, "/gearSummonLvl", 1, Through<ShopSaveData>()},
        {"ShopSaveData", Defaults<ShopSaveData>(), "/dailyGemFree", -1, "/dailyGemFree", 0, Through<ShopSaveData>()},
        {"DailySpinSaveData", Defaults<DailySpinSaveData>(), "/spinTimeFree", -1, "/spinTimeFree", 0,
         Through<DailySpinSaveData>()},
        {"ProvisionSaveData", Defaults<ProvisionSaveData>(), "/money", -100, "/money", 0,
         Through<ProvisionSaveData>()},
        {"ProvisionSaveData", Defaults<ProvisionSaveData>(), "/materialBuildShip/wood", 1e10,
         "/materialBuildShip/wood", most, Through<ProvisionSaveData>()},
        {"MasterySaveData", Defaults<MasterySaveData>(), "/point", -1, "/point", 0, Through<MasterySaveData>()},
        {"ServiceData", Defaults<ServiceData>(), "/revTotalAd", -4, "/revTotalAd", 0, Through<ServiceData>()},
        {"ServiceData", Defaults<ServiceData>(), "/dictMilestoneInter", {{"rev_1", -3.5}, {"rev_2", 0.25}},
         "/dictMilestoneInter", {{"rev_1", 0}, {"rev_2", 0.25}}, Through<ServiceData>()},
        {"ServiceData", Defaults<ServiceData>(), "/timeCheckType", 1e10, "/timeCheckType", 0, Through<ServiceData>()},
        {"DailyQuestSaveData", Defaults<DailyQuestSaveData>(), "/listQuestComplete",
         {{{"id", 1}, {"type", 99}, {"progress", -1}, {"maxValue", 5}, {"isClaimed", false}}},
         "/listQuestComplete/0/type", 0, Through<DailyQuestSaveData>()},
    };
    for (const Case& c : cases) {
        // Corrections are logged once per world, so a new world for each row keeps one row's
        // corrections from affecting the next. `log` is declared after the world it is given, and
        // is therefore destroyed before it.
        engine::World world;
        LogCapture log(world);
        Json text = c.base;
        // Access through a pointer on a non-const Json replaces the member whole, or adds it when
        // the base text lacks it. `text` is a copy because the rows are const.
        text[Json::json_pointer(c.where)] = c.hostile;
        const Json read = c.trip(text.dump());
        // Cut to 40 characters because the list rows would otherwise put 100000 entries into a
        // failure message.
        const std::string what = std::string(c.record) + c.where + " = " + c.hostile.dump().substr(0, 40);
        // A failed ASSERT leaves the whole test, as a null Json has nothing to look up. The EXPECT
        // checks below let the remaining rows run.
        ASSERT_TRUE(read.is_object()) << what << ": the record was lost";
        const Json::json_pointer at(c.read);
        if (c.expected.is_null()) {
            EXPECT_FALSE(read.contains(at)) << what;
            continue;
        }
        // `read` is const, so read[at] cannot add a missing member; its presence has to be settled
        // before the lookup.
        ASSERT_TRUE(read.contains(at)) << what;
        // Both sides must be numbers to be compared as doubles. An expected "0" against the number
        // 0 takes the other branch and fails, so an amount that changes from string to number is
        // noticed.
        if (c.expected.is_number() && read[at].is_number())
            EXPECT_DOUBLE_EQ(read[at].get<double>(), c.expected.get<double>()) << what;
        else
            EXPECT_EQ(read[at], c.expected) << what;
    }
}

// One world and one log serve the whole test and the counts add up, so the reads that must stay
// silent come before those that warn.
TEST(StoredRanges, ACorrectedMemberIsLoggedOncePerWorldAndAValueInRangeIsNot) {
    engine::World world;
    LogCapture log(world);
    _DrovikModules::JsonTextModule json;
    // In range, sentinels included: nothing to say.
    ASSERT_TRUE(json.FromJson<BattleSaveData>(R"({"equippedItem": {"weaponId": -1}, "dictSaveMergeShip": {"-2": 3}})"));
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "out of range"), 0);
    ASSERT_TRUE(json.FromJson<DailySpinSaveData>(R"({"spinTimeReward": -12})"));
    // A different bad value in the same member tells "once per member" apart from "once per
    // value".
    ASSERT_TRUE(json.FromJson<DailySpinSaveData>(R"({"spinTimeReward": -13})"));
    // The full text fixes the record, the member, the value that was read and its replacement.
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "DailySpinSaveData.spinTimeReward: -12 is out of range; it is now 0"),
              1);
    // Without the value, this text matches a warning for -12 and for -13 alike. A second warning
    // would make it 2 while the count above stayed at 1.
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "DailySpinSaveData.spinTimeReward"), 1);
}
