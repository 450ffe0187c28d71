/*
 * Checks the item tables twice: first their look-ups and draws on small hand-made tables, then the
 * content of the shipped data files. The small tests fill a config with a few rows, ask it for
 * keys that are present, duplicated or missing, and count the captured log lines to see which
 * misses are reported. The gear summon tests go further: they put the tables into the Pool, let
 * the shop draw from them, and follow the drawn items into the battle save's inventory. The last
 * group loads the real tables and checks that their ids, levels and grades satisfy what those
 * look-ups and draws rely on.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/NumberHelper.h"
#include "core/Pool.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "features/accessories/AccessoriesConfig.h"
#include "features/aircraft/AircraftConfig.h"
#include "features/blessing/BlessingConfig.h"
#include "features/crate/CrateConfig.h"
#include "features/equipment/GearConfig.h"
#include "features/reward/RewardConfig.h"
#include "features/shop/ShopController.h"
#include "features/shop/ShopSaveData.h"
#include "features/shop/ShopSummonConfig.h"
#include "state/BattleSaveData.h"
#include "state/ConfigLoader.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "support/LogCapture.h"
#include "support/OddsRow.h"

using namespace Drovik;
using engine::LogKind;

namespace {

// Builds a catalogue item with levels 1 to maxLevel. It uses only members that gear and aircraft
// items share, so one helper serves both. The owned effect is ten times the level, so the text of
// a found row tells its level: level 3 reads "30".
template <class Item>
Item MakeItem(int32_t id, Grade grade, int32_t maxLevel, std::string name = "") {
    Item item;
    item.id = id;
    item.grade = grade;
    item.name = std::move(name);
    for (int32_t level = 1; level <= maxLevel; ++level) {
        auto& row = item.levels.emplace_back();
        row.level = level;
        // Level 1 is the level an item starts with, so it has no merge cost. The shipped-table
        // check likewise asks for a positive cost from level 2 on.
        row.mergeCost = level == 1 ? 0 : 1;
        row.ownedEffect = std::to_string(level * 10);
    }
    return item;
}

// The number in a name is its index in the list, so a wrapped look-up can be read off the answer:
// with 20 names, "w3" for index 23 shows that 20 was taken off.
std::vector<std::string> Sprites(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

}  // namespace

// ---------------------------------------------------------------- gear catalogue

TEST(GearCatalogue, LevelRowsAreFoundByIdAndLevelAndMissingOnesAnswerNone) {
    engine::World world;
    LogCapture log(world);
    GearConfig gear;
    // Two weapons share id 0 on purpose. The second has five levels and the first three, so asking
    // for id 0 at level 4 would succeed if the search went on to the duplicate.
    gear.weapons = {MakeItem<GearData>(0, Grade::Common, 3, "first"), MakeItem<GearData>(1, Grade::Rare, 2),
                    MakeItem<GearData>(0, Grade::Epic, 5, "shadowed")};
    gear.armors = {MakeItem<GearData>(4, Grade::Uncommon, 2)};

    // The first item with an id wins: the later duplicate is never reached.
    ASSERT_NE(gear.GetWeaponsData(0), nullptr);
    EXPECT_EQ(gear.GetWeaponsData(0)->name, "first");
    ASSERT_NE(gear.GetWeaponsDataByLevel(0, 3), nullptr);
    EXPECT_EQ(gear.GetWeaponsDataByLevel(0, 3)->ownedEffect, "30");
    EXPECT_EQ(gear.GetWeaponsDataByLevel(0, 4), nullptr) << "past the first match's last row";
    EXPECT_EQ(gear.GetWeaponRarity(0), Grade::Common);

    ASSERT_NE(gear.GetArmorDataByLevel(4, 2), nullptr);
    EXPECT_EQ(gear.GetArmorDataByLevel(4, 2)->level, 2);
    EXPECT_EQ(gear.GetArmorDataByLevel(4, 3), nullptr);
    EXPECT_EQ(gear.GetArmorRarity(4), Grade::Uncommon);
    EXPECT_EQ(gear.GetArmorData(0), nullptr) << "weapon and armour ids are separate spaces";

    // An id an older save names: none, logged once however often it is asked for.
    EXPECT_EQ(gear.GetWeaponsDataByLevel(9, 1), nullptr);
    EXPECT_EQ(gear.GetWeaponRarity(9), std::nullopt);
    EXPECT_EQ(gear.GetArmorRarity(9), std::nullopt);
    // Two look-ups above asked for weapon 9, one by level and one by grade, yet there is one
    // warning: the report is per missing id, not per call.
    EXPECT_EQ(log.Count(LogKind::Warning, "weapon with id 9"), 1);
    EXPECT_EQ(log.Count(LogKind::Warning, "armor with id 9"), 1);
}

// The two Rare weapons stand on either side of a Common one, so the filter has to skip an item in
// the middle and still keep the order.
TEST(GearCatalogue, ByGradeListsKeepCatalogueOrderAndMarkMissingLevels) {
    GearConfig gear;
    gear.weapons = {MakeItem<GearData>(0, Grade::Rare, 3), MakeItem<GearData>(1, Grade::Common, 3),
                    MakeItem<GearData>(2, Grade::Rare, 1)};

    const auto rare = gear.GetWeaponInfoByRarity(Grade::Rare);
    ASSERT_EQ(rare.size(), 2u);
    EXPECT_EQ(rare[0]->id, 0);
    EXPECT_EQ(rare[1]->id, 2);
    EXPECT_TRUE(gear.GetWeaponInfoByRarity(Grade::Exotic).empty());
    EXPECT_TRUE(gear.GetArmorInfoByRarity(Grade::Rare).empty());

    // This look-up takes the grade as a number and answers one entry per item of that grade. An
    // item without the level keeps its place as a null pointer, so entry i here belongs to entry i
    // of the list above, and callers must test each entry before use.
    const auto rows = gear.GetWeaponDataByRarity(static_cast<int32_t>(Grade::Rare), 2);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_NE(rows[0], nullptr);
    EXPECT_EQ(rows[0]->level, 2);
    EXPECT_EQ(rows[1], nullptr) << "item 2 has no level 2";
}

TEST(GearCatalogue, SpritesWrapAroundTheirListAndAnEmptyListAnswersNothing) {
    engine::World world;
    LogCapture log(world);
    GearConfig gear;
    gear.listSpriteWeapon = Sprites("w", 20);
    gear.listSpriteArmor = Sprites("a", 7);
    // The index is taken modulo the list length: 23 % 20 is 3, 19 stays 19, and 14 % 7 is 0. A
    // negative index does not wrap and answers an empty name.
    EXPECT_EQ(gear.GetWeaponSpr(23), "w3");
    EXPECT_EQ(gear.GetWeaponSpr(19), "w19");
    EXPECT_EQ(gear.GetArmorSpr(14), "a0");
    EXPECT_EQ(gear.GetWeaponSpr(-1), "");

    gear.listSpriteArmor.clear();
    EXPECT_EQ(gear.GetArmorSpr(0), "");
    // One warning is for index -1 and the other for the emptied armour list; the three wrapped
    // look-ups before them log nothing.
    EXPECT_EQ(log.Count(LogKind::Warning, "sprite"), 2);
}

TEST(GearCatalogue, EffectTextsDropBlanksAndPercentSigns) {
    struct Case {
        const char* text;
        int64_t value;
    };
    // Blanks may stand before the number, after it and around the percent sign. Text without
    // digits counts as 0, and "2,5" gives 2 because the part from the comma on is dropped.
    for (const Case& c : {Case{"12", 12}, Case{"12%", 12}, Case{" 12 ", 12}, Case{" 12 % ", 12}, Case{"", 0},
                          Case{"%", 0}, Case{"2,5", 2}, Case{"1500", 1500}}) {
        GearUpgradeData row;
        // Both effects get the same text, so the two getters are held to the same parsing rules.
        row.ownedEffect = c.text;
        row.equippedEffect = c.text;
        EXPECT_EQ(row.GetOwnedEffect(), BigInteger(c.value)) << '"' << c.text << '"';
        EXPECT_EQ(row.GetEquippedEffect(), BigInteger(c.value)) << '"' << c.text << '"';
    }
    AircraftUpgradeData aircraft;
    aircraft.correctionFactor = "250%";
    EXPECT_EQ(aircraft.GetCorrectionFactor(), BigInteger(250));
}

// ---------------------------------------------------------------- aircraft catalogue

TEST(AircraftCatalogue, LookUpsAnswerTheFirstMatchOrNone) {
    engine::World world;
    LogCapture log(world);
    AircraftConfig config;
    config.aircrafts = {MakeItem<AircraftData>(0, Grade::Common, 2), MakeItem<AircraftData>(1, Grade::Epic, 1)};
    config.aircrafts[1].tags = {AircraftTags::Bomber, AircraftTags::Stealth};
    config.unlockData = {{0, 1, 1, 1, 0}, {1, 5, 5, 2, 3}};

    // Comparing addresses shows that the look-up answers a pointer into the config's own list, not
    // a copy. Such a pointer holds only as long as that vector is not resized or replaced.
    EXPECT_EQ(config.GetAircraftData(1), &config.aircrafts[1]);
    ASSERT_NE(config.GetAircraftDataByLevel(0, 2), nullptr);
    EXPECT_EQ(config.GetAircraftDataByLevel(0, 2)->level, 2);
    EXPECT_EQ(config.GetAircraftDataByLevel(1, 2), nullptr);
    EXPECT_EQ(config.GetAircraftRarity(1), Grade::Epic);
    EXPECT_EQ(config.GetAircraftTags(1), &config.aircrafts[1].tags) << "the catalogue's own list";
    ASSERT_EQ(config.GetAircraftInfoByRarity(Grade::Epic).size(), 1u);
    // Aircraft 0 is the only Common one and stops at level 2, so asking for level 3 gives a list
    // of one null pointer, not an empty list.
    EXPECT_EQ(config.GetAircraftByRarity(static_cast<int32_t>(Grade::Common), 3), (std::vector<const AircraftUpgradeData*>{nullptr}));

    EXPECT_EQ(config.GetAircraftDataByLevel(7, 1), nullptr);
    EXPECT_EQ(config.GetAircraftRarity(7), std::nullopt);
    EXPECT_EQ(config.GetAircraftTags(7), nullptr);
    // The three failed look-ups of id 7 above share this single warning.
    EXPECT_EQ(log.Count(LogKind::Warning, "aircraft with id 7"), 1);

    ASSERT_NE(config.GetUnlockData(1), nullptr);
    // The argument is not the row's id: asking for 1 finds the row whose id is 5.
    EXPECT_EQ(config.GetUnlockData(1)->id, 5);
    EXPECT_TRUE(config.GetUnlockData(1)->isByMission());
    EXPECT_FALSE(config.GetUnlockData(0)->isByMission()) << "mission 0 does not wait for a quest";
    EXPECT_TRUE(config.GetUnlockData(0)->isByLevel());
    EXPECT_EQ(config.GetUnlockData(4), nullptr);
}

// Two look-ups with similar names treat an index past the end differently. With 42 pictures both
// answer index 41 alike; with 40, one wraps to 41 % 40 = 1 and the other answers an empty name and
// warns. Swapping one for the other would show a wrong picture instead of none.
TEST(AircraftCatalogue, SpriteIsByIndexWhileSpriteWrapsAround) {
    engine::World world;
    LogCapture log(world);
    AircraftConfig config;
    config.listAircraftSpr = Sprites("p", 42);
    EXPECT_EQ(config.GetAircraftSpr(41), "p41");
    EXPECT_EQ(config.GetAircraftSprite(41), "p41");

    config.listAircraftSpr = Sprites("p", 40);
    EXPECT_EQ(config.GetAircraftSprite(41), "p1");
    EXPECT_EQ(config.GetAircraftSpr(41), "") << "no wrapping: an aircraft without its picture";
    EXPECT_EQ(log.Count(LogKind::Warning, "no sprite at index 41"), 1);
}

// ---------------------------------------------------------------- summon tables

TEST(SummonTables, RowsAreFoundByLevelGradeAndRank) {
    ShopSummonConfig config;
    // The arguments are the summon level, its experience and the weights by grade. The experience
    // values 0, 11 and 30 are the thresholds asked for below.
    config.rarityRateDatas = {OddsRow(1, 0, {1}), OddsRow(2, 11, {1}), OddsRow(3, 30, {1})};
    // Both grade rows are Rare and only the first has a sprite name, so the answer shows which of
    // the two was found.
    config.rarityData.resize(2);
    config.rarityData[0].grade = Grade::Rare;
    config.rarityData[0].gradeSpr = "first";
    config.rarityData[1].grade = Grade::Rare;
    config.rankData.resize(1);
    config.rankData[0].rank = ShipGrade::S;

    // Level 0 lies before the table and needs no experience, while a level past its end needs an
    // amount that cannot be reached.
    EXPECT_EQ(config.GetSummonExpDataByLevel(0), 0);
    EXPECT_EQ(config.GetSummonExpDataByLevel(2), 11);
    EXPECT_EQ(config.GetSummonExpDataByLevel(4), ShopSummonConfig::UNREACHABLE_EXP)
        << "past the table no experience is enough, so the summon level stays on the last row";
    EXPECT_EQ(config.GetSummonDataByLevel(3), &config.rarityRateDatas[2]);
    EXPECT_EQ(config.GetSummonDataByLevel(4), nullptr);
    // The comparison is strict. A count of 0 passes over the first row, whose experience is also
    // 0, and stops at 11; a count of 11 passes over that row and stops at 30; a count of 30 finds
    // no larger row and answers null.
    EXPECT_EQ(config.GetSummonData(0), &config.rarityRateDatas[1]) << "first row whose exp exceeds the count";
    EXPECT_EQ(config.GetSummonData(11), &config.rarityRateDatas[2]);
    EXPECT_EQ(config.GetSummonData(30), nullptr);

    ASSERT_NE(config.GetRarityData(Grade::Rare), nullptr);
    EXPECT_EQ(config.GetRarityData(Grade::Rare)->gradeSpr, "first");
    EXPECT_EQ(config.GetRarityData(Grade::Common), nullptr);
    EXPECT_EQ(config.GetRankData(ShipGrade::S), &config.rankData[0]);
    EXPECT_EQ(config.GetRankData(ShipGrade::SS), nullptr);
}

// Draws many times from one row and compares the set of drawn grades with the expected set, so a
// grade that must not appear and a grade that fails to appear both break the test.
TEST(SummonOdds, GradesAreDrawnByWeightFromTheRowOfTheLevel) {
    struct Case {
        const char* name;
        std::vector<float> rate;
        std::set<int32_t> allowed;
    };
    const std::vector<Case> cases = {
        {"all zero weights give Common", {0, 0, 0, 0, 0, 0, 0}, {0}},
        {"an empty row gives Common", {}, {0}},
        {"a single weight gives its grade", {0, 0, 0, 0, 0, 0, 5}, {6}},
        {"zero weights are never drawn", {3, 0, 1, 0}, {0, 2}},
        {"a short list never passes its end", {1, 1}, {0, 1}},
    };
    for (const Case& c : cases) {
        engine::World world;
        ShopSummonConfig config;
        // The case's weights go into level 2, below a level 1 row that can give only Common. A
        // draw that read the wrong row would therefore fail the cases that expect other grades.
        config.rarityRateDatas = {OddsRow(1, 0, {1}), OddsRow(2, 10, c.rate)};
        std::set<int32_t> drawn;
        // With 400 draws a missing grade is no accident: under weights 3 and 1 the rarer one has a
        // quarter of the draws, and the chance of never seeing it is 0.75 to the power of 400.
        for (int32_t index : config.GetRandomListIndex(400, 2)) drawn.insert(index);
        EXPECT_EQ(drawn, c.allowed) << c.name;
    }
}

TEST(SummonOdds, DrawsFollowTheWeightsAndRepeatUnderOneSeed) {
    // A fresh world for each run keeps one run's random state out of the next. The seed source
    // alone is set here, and it decides the whole list.
    auto draw = [](uint32_t seed) {
        engine::World world;
        engine::Random::Current().SetSeedSource(seed);
        ShopSummonConfig config;
        config.rarityRateDatas = {OddsRow(1, 0, {60, 30, 10})};
        return config.GetRandomListIndex(3000, 1);
    };
    const std::vector<int32_t> first = draw(42);
    EXPECT_EQ(first, draw(42));
    EXPECT_NE(first, draw(43));

    std::map<int32_t, int> counts;
    for (int32_t index : first) ++counts[index];
    // The weights sum to 100, so about 1800, 900 and 300 of the 3000 draws are expected. The
    // tolerances are more than four standard deviations wide (for 0.6 one is about 0.009), which
    // leaves room for chance but not for a wrong weight.
    EXPECT_NEAR(counts[0] / 3000.0, 0.6, 0.04);
    EXPECT_NEAR(counts[1] / 3000.0, 0.3, 0.04);
    EXPECT_NEAR(counts[2] / 3000.0, 0.1, 0.03);
}

TEST(SummonOdds, ALevelPastTheTableDrawsFromTheLastRow) {
    engine::World world;
    LogCapture log(world);
    ShopSummonConfig config;
    config.rarityRateDatas = {OddsRow(1, 0, {1}), OddsRow(2, 10, {0, 0, 1})};
    // Level 9 is past the two rows, so the last one is used; its single weight is at index 2, and
    // the expected value is a list of five 2s.
    EXPECT_EQ(config.GetRandomListIndex(5, 9), (std::vector<int32_t>(5, 2)));
    EXPECT_EQ(log.Count(LogKind::Warning, "summon level 9"), 1);
    EXPECT_TRUE(config.GetRandomListIndex(0, 1).empty());

    // Without any row the list still has the requested length and is filled with 0, the number of
    // Common, so a caller that counts on one result per draw gets them.
    config.rarityRateDatas.clear();
    EXPECT_EQ(config.GetRandomListIndex(3, 1), (std::vector<int32_t>(3, 0)));
}

// ---------------------------------------------------------------- the gear summon

class GearSummon : public ::testing::Test {
protected:
    // Seeds the random state, then puts the hand-made tables into the Pool, where the shop finds
    // them. The fixture keeps its own pointer to the summon table, so a test that edits it changes
    // the odds the shop draws from.
    void SetUp() override {
        engine::Random::Current().InitState(5);
        engine::Random::Current().SetSeedSource(5);
        auto gear = std::make_shared<GearConfig>();
        // Rare exists in both lists and Epic only among the weapons. The Rare ids are 1 and 2 for
        // weapons and 5 for armour, so an item drawn from the wrong list shows by its id.
        gear->weapons = {MakeItem<GearData>(0, Grade::Common, 2), MakeItem<GearData>(1, Grade::Rare, 2),
                         MakeItem<GearData>(2, Grade::Rare, 2), MakeItem<GearData>(3, Grade::Epic, 2)};
        gear->armors = {MakeItem<GearData>(0, Grade::Common, 2), MakeItem<GearData>(5, Grade::Rare, 2)};
        summon = std::make_shared<ShopSummonConfig>();
        // Level 1 draws Rare only, level 2 Epic only (which no armour has).
        summon->rarityRateDatas = {OddsRow(1, 0, {0, 0, 1}), OddsRow(2, 11, {0, 0, 0, 1})};
        auto config = std::make_shared<GameConfig>();
        config->dataConfig = std::make_shared<DataConfig>();
        config->dataConfig->gearConfig = gear;
        config->shopSummonConfig = summon;
        Pool::Set(config);
        battle = Pool::Get<BattleSaveData>();
        shop = world.CreateNode("Shop")->AddComponent<ShopController>();
    }

    // Adds up the shards of an inventory list. Copies of one item gather in a single record, so
    // the number of records would not tell how many copies were summoned.
    int32_t Shards(const std::vector<std::shared_ptr<ItemSaveData>>& owns) {
        int32_t total = 0;
        for (const auto& item : owns) total += item->shard;
        return total;
    }

    // The world is declared before the log capture because the capture is constructed from it, and
    // members are constructed in the order of their declaration.
    engine::World world;
    LogCapture log{world};
    std::shared_ptr<ShopSummonConfig> summon;
    std::shared_ptr<BattleSaveData> battle;
    ShopController* shop = nullptr;
};

TEST_F(GearSummon, EveryItemIsOfTheDrawnGradeAndGoesIntoTheInventory) {
    // The summon level is not set here, so it is the starting level 1, whose row gives Rare only.
    const auto items = shop->GetRandomGear(30);
    ASSERT_EQ(items.size(), 30u);
    std::set<GearType> types;
    std::map<std::pair<GearType, int32_t>, int32_t> copies;
    for (const ItemSummonData& item : items) {
        EXPECT_EQ(item.typeSum, SummonType::Gear);
        types.insert(item.type);
        // Counted by list and id together, since weapon and armour ids are separate spaces and the
        // same number can mean two items.
        ++copies[{item.type, item.id}];
        if (item.type == GearType::Weapon) {
            EXPECT_TRUE(item.id == 1 || item.id == 2) << item.id;
        } else {
            EXPECT_EQ(item.id, 5);
        }
    }
    EXPECT_EQ(types, (std::set<GearType>{GearType::Armor, GearType::Weapon})) << "both lists are drawn";
    // One shard per copy: every summoned copy is in the inventory.
    EXPECT_EQ(Shards(battle->weaponOwns) + Shards(battle->armorOwns), 30);
    for (const auto& [key, count] : copies) {
        const auto& owns = key.first == GearType::Weapon ? battle->weaponOwns : battle->armorOwns;
        // Stays 0 when the inventory has no record of the item. As each counted item was summoned
        // at least once, a lost item then fails the comparison.
        int32_t shards = 0;
        for (const auto& owned : owns)
            if (owned->id == key.second) shards = owned->shard;
        EXPECT_EQ(shards, count) << "id " << key.second;
    }
}

// Level 2 asks for Epic, which only weapon 3 has. A draw that picks armour yields nothing and is
// not repeated, so the summon returns fewer items than requested and callers must go by the size
// of the result.
TEST_F(GearSummon, TheSummonLevelPicksTheOddsRowAndAGradeWithoutItemsIsSkipped) {
    Pool::Get<ShopSaveData>()->gearSummonLvl = 2;
    const auto items = shop->GetRandomGear(20);
    ASSERT_FALSE(items.empty());
    EXPECT_LT(items.size(), 20u) << "the Epic armours the draw asked for do not exist";
    for (const ItemSummonData& item : items) {
        EXPECT_EQ(item.type, GearType::Weapon);
        EXPECT_EQ(item.id, 3);
    }
    EXPECT_EQ(Shards(battle->weaponOwns), static_cast<int32_t>(items.size()));
    EXPECT_TRUE(battle->armorOwns.empty());
    // Each skipped draw logs its own warning, unlike a missing id, which is logged once. For
    // example, 12 items out of 20 mean 8 warnings. Grade 3 is the number of Epic.
    EXPECT_EQ(log.Count(LogKind::Warning, "no armor of grade 3"), static_cast<int>(20 - items.size()));
}

TEST_F(GearSummon, NothingIsSummonedForZeroOrWithoutTables) {
    // Zero and negative counts summon nothing and leave the inventory untouched.
    EXPECT_TRUE(shop->GetRandomGear(0).empty());
    EXPECT_TRUE(shop->GetRandomGear(-3).empty());
    EXPECT_TRUE(battle->weaponOwns.empty());
    EXPECT_TRUE(battle->armorOwns.empty());

    // Only the summon table is taken away and the gear table stays, so one missing table is enough
    // to end the summon with an error and no items.
    Pool::Get<GameConfig>()->shopSummonConfig = nullptr;
    EXPECT_TRUE(shop->GetRandomGear(5).empty());
    EXPECT_EQ(log.Count(LogKind::Error, "no summon or gear table"), 1);
}

TEST_F(GearSummon, OneSeedGivesOneSummon) {
    // Both random states are set again before each summon, so a run does not depend on how much
    // the previous one drew. The inventory is not emptied in between, so the equal results also
    // show that items already owned do not affect the draw.
    auto summonWithSeed = [this](uint32_t seed) {
        engine::Random::Current().InitState(seed);
        engine::Random::Current().SetSeedSource(seed);
        // Common and Rare get equal weights, so that the grade varies with the seed as well as the
        // item. Both lists have items of these two grades, so no draw is skipped.
        summon->rarityRateDatas[0].rate = {1, 0, 1};
        return shop->GetRandomGear(25);
    };
    const auto first = summonWithSeed(11);
    EXPECT_EQ(first, summonWithSeed(11));
    EXPECT_NE(first, summonWithSeed(12));
}

// ---------------------------------------------------------------- shop record

TEST(ShopRecord, AdvertisementSummonsGrowToThirtyFiveAndTheDailyResetSetsCounters) {
    ShopSaveData shop;
    EXPECT_EQ(shop.gearSummonLvl, 1);
    EXPECT_EQ(shop.numSummonGearAds, 11);
    // Starting one below the limit, the first call reaches 35 and the second must leave it there.
    // The aircraft counter has the same limit and is tested from the limit itself.
    shop.numSummonGearAds = 34;
    shop.AddNumSummonGear();
    shop.AddNumSummonGear();
    EXPECT_EQ(shop.numSummonGearAds, 35);
    shop.numSummonAircraftAds = 35;
    shop.AddNumSummonAircraft();
    EXPECT_EQ(shop.numSummonAircraftAds, 35);

    // One counter starts above its daily value and one below it. Both must end on that value, so
    // the reset assigns and neither adds to what is left nor keeps the larger number.
    shop.dailyGoldFree = 7;
    shop.dailyGemReward = 0;
    shop.ResetAllSummon();
    EXPECT_EQ(shop.dailyGoldFree, 1);
    EXPECT_EQ(shop.dailyGoldReward, 5);
    EXPECT_EQ(shop.dailyGearFreeSummon, 3);
    EXPECT_EQ(shop.dailyAircraftFreeSummon, 3);
    EXPECT_EQ(shop.dailyGemFree, 1);
    EXPECT_EQ(shop.dailyGemReward, 5);
}

// ---------------------------------------------------------------- blessings, rewards, crates

TEST(SmallTables, BlessingRewardAndCrateRowsAreTheFirstOfTheirKey) {
    BlessingConfig blessing;
    // Level 3 is in all three lists with a different value in each, so the number that comes back
    // tells which list was read. Premium ammo has it twice, and the first row, 25, must win over
    // 99.
    blessing.militaryFunding = {{3, 10}};
    blessing.premiumAmmo = {{1, 5}, {3, 25}, {3, 99}};
    blessing.fastReload = {{3, 40}};
    EXPECT_EQ(blessing.GetBlessingData(3, BlessingType::PremiumAmmo)->blessing, 25);
    EXPECT_EQ(blessing.GetBlessingData(3, BlessingType::FastReload)->blessing, 40);
    EXPECT_EQ(blessing.GetBlessingData(3, BlessingType::MilitaryFunding)->blessing, 10);
    // A value outside the enumeration is answered from the military funding list, not with null.
    EXPECT_EQ(blessing.GetBlessingData(3, static_cast<BlessingType>(9))->blessing, 10) << "any other value";
    EXPECT_EQ(blessing.GetBlessingData(2, BlessingType::PremiumAmmo), nullptr);

    engine::World world;
    LogCapture log(world);
    RewardConfig reward;
    reward.datas = {{RewardType::Gold, "gold"}, {RewardType::Gem, "gem"}, {RewardType::Gold, "later"}};
    EXPECT_EQ(reward.GetRewardData(RewardType::Gold), &reward.datas[0]);
    EXPECT_EQ(reward.GetRewardData(RewardType::Shell), nullptr);
    // The warning names the missing type by its number, which is 13 for Shell.
    EXPECT_EQ(log.Count(LogKind::Warning, "reward type 13"), 1);

    CrateConfig crate;
    crate.datas = {{RewardType::Gem, "a", "b"}, {RewardType::Gem, "c", "d"}};
    EXPECT_EQ(crate.GetCrateData(RewardType::Gem), &crate.datas[0]);
    EXPECT_EQ(crate.GetCrateData(RewardType::Gold), nullptr);
}

// ---------------------------------------------------------------- the shipped tables

class ShippedItemTables : public ::testing::Test {
protected:
    // Loads one shipped table and turns each loader error into a test failure. ADD_FAILURE does
    // not end the test, so the table is returned all the same and the caller's checks still run.
    template <class T>
    std::shared_ptr<T> Load(const char* file) {
        auto table = loader.LoadTable<T>(file);
        for (const ConfigError& e : loader.errors()) ADD_FAILURE() << e.ToString();
        return table;
    }

    engine::World world;
    LogCapture log{world};
    ConfigLoader loader{ConfigLoader::FromFolder(TIDEWAR_DATA_DIR)};
};

TEST_F(ShippedItemTables, GearAndAircraftCoverEveryIdAndLevelTheFuseReaches) {
    const auto gear = Load<GearConfig>(ConfigLoader::GEAR);
    const auto aircraft = Load<AircraftConfig>(ConfigLoader::AIRCRAFT);
    // A failed ASSERT inside this lambda leaves only the lambda, so the other two catalogues are
    // still checked after it.
    auto checkLevels = [](const auto& list, int32_t lastId, const char* what) {
        // Ids run from 0 without a gap, so a last id of 30 means 31 items. With the id equal to
        // the index, the fuse's step to id + 1 lands on the next item of the list.
        ASSERT_EQ(static_cast<int32_t>(list.size()), lastId + 1) << what;
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& item = list[i];
            EXPECT_EQ(item.id, static_cast<int32_t>(i)) << what;
            // The first item has no predecessor and is compared with itself, which always holds.
            EXPECT_GE(static_cast<int32_t>(item.grade), static_cast<int32_t>(list[i == 0 ? 0 : i - 1].grade))
                << what << " " << i << ": the fuse into id + 1 never lowers the grade";
            ASSERT_EQ(item.levels.size(), 100u) << what << " " << i;
            for (size_t l = 0; l < item.levels.size(); ++l) {
                EXPECT_EQ(item.levels[l].level, static_cast<int32_t>(l) + 1);
                if (l == 0) continue;
                // The owned effect may stay the same from one level to the next but must not fall.
                EXPECT_GE(item.levels[l].GetOwnedEffect(), item.levels[l - 1].GetOwnedEffect());
                EXPECT_GT(item.levels[l].mergeCost, 0);
            }
        }
    };
    checkLevels(gear->weapons, 30, "weapon");
    checkLevels(gear->armors, 30, "armor");
    checkLevels(aircraft->aircrafts, 41, "aircraft");
    EXPECT_EQ(aircraft->listAircraftSpr.size(), aircraft->aircrafts.size()) << "one picture per aircraft id";
    EXPECT_FALSE(gear->listSpriteWeapon.empty());
    EXPECT_FALSE(gear->listSpriteArmor.empty());
    for (int32_t slot = 0; slot < 5; ++slot) EXPECT_NE(aircraft->GetUnlockData(slot), nullptr) << slot;
    EXPECT_GT(aircraft->GetAircraftDataByLevel(41, 100)->GetCorrectionFactor(),
              aircraft->GetAircraftDataByLevel(0, 1)->GetCorrectionFactor());
}

TEST_F(ShippedItemTables, EverySummonLevelCanDrawItsGradesAndTheOddsRise) {
    const auto summon = Load<ShopSummonConfig>(ConfigLoader::SHOP_SUMMON);
    const auto gear = Load<GearConfig>(ConfigLoader::GEAR);
    const auto aircraft = Load<AircraftConfig>(ConfigLoader::AIRCRAFT);
    ASSERT_FALSE(summon->rarityRateDatas.empty());
    // Starts above 100 so that the first row passes the strict comparison even if its Common
    // weight is 100.
    float previousCommon = 101;
    for (size_t i = 0; i < summon->rarityRateDatas.size(); ++i) {
        const RarityRateData& row = summon->rarityRateDatas[i];
        EXPECT_EQ(row.level, static_cast<int32_t>(i) + 1);
        ASSERT_EQ(row.rate.size(), 7u) << "level " << row.level;
        EXPECT_LT(row.rate[0], previousCommon) << "higher summon levels give fewer Common items";
        previousCommon = row.rate[0];
        for (int32_t g = 0; g < 7; ++g) {
            // A grade with no weight may lack items. One that can be drawn needs at least one
            // weapon, armour and aircraft, because a draw that finds no item of its grade is
            // skipped and the player gets fewer items.
            if (row.rate[static_cast<size_t>(g)] <= 0) continue;
            EXPECT_FALSE(gear->GetWeaponInfoByRarity(static_cast<Grade>(g)).empty()) << "grade " << g;
            EXPECT_FALSE(gear->GetArmorInfoByRarity(static_cast<Grade>(g)).empty()) << "grade " << g;
            EXPECT_FALSE(aircraft->GetAircraftInfoByRarity(static_cast<Grade>(g)).empty()) << "grade " << g;
        }
    }
    for (int32_t g = 0; g < 7; ++g) EXPECT_NE(summon->GetRarityData(static_cast<Grade>(g)), nullptr) << g;
    for (ShipGrade rank : {ShipGrade::A, ShipGrade::S, ShipGrade::SS}) EXPECT_NE(summon->GetRankData(rank), nullptr);
}

TEST_F(ShippedItemTables, AccessoriesHaveTheirKindsLevelsAndPurchaseSteps) {
    const auto table = Load<AccessoriesConfig>(ConfigLoader::ACCESSORIES);
    ASSERT_EQ(table->accessories.size(), 28u);
    for (int32_t id = 1; id <= 28; ++id) {
        const AccessoriesData* accessory = table->GetAccessoriesData(id);
        ASSERT_NE(accessory, nullptr) << id;
        // The 28 accessories come in 7 kinds of 4 with ids from 1, so integer division gives the
        // kind: ids 1 to 4 give 0, 5 to 8 give 1, and 28 gives 27 / 4 = 6.
        EXPECT_EQ(static_cast<int32_t>(accessory->type), (id - 1) / 4) << id;
        EXPECT_EQ(static_cast<int32_t>(accessory->grade), (id - 1) / 4) << "the grade is the kind's number";
        EXPECT_FALSE(accessory->prefab.empty()) << id;
        ASSERT_EQ(accessory->levels.size(), 400u) << id;
        // Starts at 2 so that each row has a level below it to compare with. The enhance cost must
        // rise at each level, while the owned effect may stay level.
        for (int32_t level = 2; level <= 400; ++level) {
            const AccessoriesUpgradeData* row = table->GetLevelData(id, level);
            ASSERT_NE(row, nullptr) << id << " level " << level;
            EXPECT_GT(row->GetEnhanceCost(), table->GetLevelData(id, level - 1)->GetEnhanceCost());
            EXPECT_GE(row->GetOwnedEffect(), table->GetLevelData(id, level - 1)->GetOwnedEffect());
        }
    }
    for (int32_t step = 1; step <= 28; ++step) {
        const AccessoriesUnlockData* row = table->GetAccessoriesUnlockData(step);
        ASSERT_NE(row, nullptr) << step;
        const std::vector<float> weights = row->GetListRate();
        // One weight for each of the seven kinds.
        ASSERT_EQ(weights.size(), 7u) << step;
        for (float w : weights) EXPECT_GT(w, 0) << "every kind stays drawable while it has unowned accessories";
        if (step > 1) {
            // The price in shells must rise strictly from one purchase step to the next; step 1
            // has none before it.
            EXPECT_GT(NumberHelper::ToBigInt(row->shell),
                      NumberHelper::ToBigInt(table->GetAccessoriesUnlockData(step - 1)->shell));
        }
    }
}

TEST_F(ShippedItemTables, BlessingsRewardsAndCratesCoverWhatTheGameAsksFor) {
    const auto blessing = Load<BlessingConfig>(ConfigLoader::BLESSINGS);
    const auto reward = Load<RewardConfig>(ConfigLoader::REWARDS);
    const auto crate = Load<CrateConfig>(ConfigLoader::CRATES);
    for (BlessingType type : {BlessingType::MilitaryFunding, BlessingType::PremiumAmmo, BlessingType::FastReload})
        for (int32_t level = 1; level <= 30; ++level) {
            const BlessData* row = blessing->GetBlessingData(level, type);
            ASSERT_NE(row, nullptr) << level;
            // Levels run from 1, so the first has no lower row to exceed. From level 2 on, each
            // blessing must be strictly larger than the one before.
            if (level > 1) {
                EXPECT_GT(row->blessing, blessing->GetBlessingData(level - 1, type)->blessing);
            }
        }
    // Walks the reward types by number from 0 up to Bullet, so a type numbered after Bullet is not
    // covered until this bound is moved.
    for (int32_t type = 0; type <= static_cast<int32_t>(RewardType::Bullet); ++type)
        EXPECT_NE(reward->GetRewardData(static_cast<RewardType>(type)), nullptr) << type;
    EXPECT_NE(crate->GetCrateData(RewardType::Gem), nullptr);
    EXPECT_NE(crate->GetCrateData(RewardType::Gold), nullptr);
}
