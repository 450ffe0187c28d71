/*
 * Tests the battle save record: completing new and old records, upgrading stats and items, fusing
 * shards, unlocking ships, counting blessings and advertisements, and the JSON round trip. The
 * fixture puts small config tables with simple costs into the Pool and then completes a fresh
 * record against them, so the expected numbers can be worked out from those tables. An event
 * recorder in the world shows which events a call raised and what they carried, and logged
 * warnings are collected for the tests on damaged data. A test usually writes its starting state
 * straight into the record, calls one method and compares what is left.
 */
#include "state/BattleSaveData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/JsonTextModule.h"
#include "core/Pool.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "features/aircraft/AircraftConfig.h"
#include "features/dailyquest/DailyQuestType.h"
#include "features/equipment/GearConfig.h"
#include "features/shop/ShopSummonConfig.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "support/EventRecorder.h"

using namespace Drovik;

namespace {

// Level rows 1..maxLevel; reaching level L costs `cost` shards, owning it adds L percent.
template <class Item>
Item MakeItem(int32_t id, int32_t maxLevel, int32_t cost, Grade grade = Grade::Common) {
    Item item;
    item.id = id;
    item.grade = grade;
    for (int32_t level = 1; level <= maxLevel; ++level) {
        // The reference is good only until the next emplace_back, so the row is filled within this
        // pass.
        auto& row = item.levels.emplace_back();
        row.level = level;
        row.mergeCost = cost;
        // Level 4 gives " 4 %". The number stands between blanks and a percent sign, so the sums
        // of owned effects also depend on this text being parsed.
        row.ownedEffect = " ";
        row.ownedEffect += std::to_string(level);
        row.ownedEffect += " %";
    }
    return item;
}

class BattleSaveDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.logSinks().SetStderr(false);
        // Only warnings are kept; the tests on damaged data check that some were logged.
        world.logSinks().Subscribe([this](const std::string& text, const std::string&, engine::LogKind kind) {
            if (kind == engine::LogKind::Warning) warnings.push_back(text);
        });
        // The event controller and the recorder are in the world before the record is made, so its
        // events have somewhere to go.
        world.LoadScene([this](engine::World& w) {
            engine::Node* root = w.CreateNode("EventController");
            root->AddComponent<EventController>();
            recorder = root->AddChild("Recorder")->AddComponent<EventRecorder>();
        });

        auto gear = std::make_shared<GearConfig>();
        // Weapons 7, 8, 9 and 30 reach level 100 at 1 shard a level; weapon 12 stops at 50.
        for (int32_t id : {7, 8, 9, 30}) gear->weapons.push_back(MakeItem<GearData>(id, 100, 1));
        gear->weapons.push_back(MakeItem<GearData>(12, 50, 3, Grade::Epic));
        // Armour costs 2 shards a level. Ids 29 and 30 are the pair on which the end of fusing is
        // tested.
        for (int32_t id : {12, 29, 30}) gear->armors.push_back(MakeItem<GearData>(id, 100, 2));
        // Each name carries its index, and the expected icon of item 12 is "weapon12", so the
        // lists are indexed by item id. They have to be longer than the highest id whose icon is
        // asked for.
        for (int i = 0; i < 40; ++i) {
            gear->listSpriteWeapon.push_back("weapon" + std::to_string(i));
            gear->listSpriteArmor.push_back("armor" + std::to_string(i));
        }
        auto aircraft = std::make_shared<AircraftConfig>();
        for (int32_t id : {3, 40, 41}) aircraft->aircrafts.push_back(MakeItem<AircraftData>(id, 100, 1));
        aircraft->aircrafts.push_back(MakeItem<AircraftData>(5, 100, 1));
        // back() is aircraft 5, added just above, the only one here with the drone tag.
        aircraft->aircrafts.back().tags = {AircraftTags::Fighter, AircraftTags::Drone};
        for (int i = 0; i < 45; ++i) aircraft->listAircraftSpr.push_back("aircraft" + std::to_string(i));

        auto ships = std::make_shared<PlayerShipConfig>();
        const UnlockType routes[] = {UnlockType::None, UnlockType::Gem, UnlockType::Ads, UnlockType::Provision};
        for (int32_t i = 0; i < 4; ++i) {
            auto& row = ships->shipData.emplace_back();
            row.id = i + 1;
            // Ships 1 to 4 take the routes in order, so ship 3 is unlocked by Ads and ship 4 by
            // Provision, each with a target of 30.
            row.unlockData = PlayerShipUnlockData(routes[i], 30);
        }
        auto levels = std::make_shared<LevelSelectConfig>();
        // Row L asks for 2 * L points, so row 3 asks for 6.
        for (int32_t level = 1; level <= 10; ++level) levels->datas.push_back({level, level * 2});
        auto vip = std::make_shared<VipAdsConfig>();
        // The second value is the number of advertisements to watch: 4 in row 3.
        for (int32_t level = 1; level <= 5; ++level) vip->datas.push_back({level, level + 1, level, level});
        auto summon = std::make_shared<ShopSummonConfig>();
        // Epic is the only grade with a frame here, and weapon 12 the only Epic item, so the frame
        // test uses that weapon.
        auto& epic = summon->rarityData.emplace_back();
        epic.grade = Grade::Epic;
        epic.squareFrame = "frameEpic";

        config = std::make_shared<GameConfig>();
        config->dataConfig = std::make_shared<DataConfig>();
        config->dataConfig->gearConfig = gear;
        config->dataConfig->aircraftConfig = aircraft;
        config->dataConfig->playerShipConfig = ships;
        config->dataConfig->levelSelectConfig = levels;
        config->dataConfig->vipAdsConfig = vip;
        config->shopSummonConfig = summon;
        // Has to come before InitFirstTime, which takes the ships' unlock entries from these
        // tables.
        Pool::Set(config);

        data = std::make_shared<BattleSaveData>();
        data->InitFirstTime();
        // Drops whatever start-up and completion raised, so that a test counts only its own
        // events.
        recorder->events.clear();
    }

    std::vector<std::string> Names() const { return recorder->Names(); }
    static bool IsEmpty(const EventParam& p) {
        return p.sender.IsEmpty() && p.p0.IsEmpty() && p.p1.IsEmpty() && p.p2.IsEmpty() && p.p3.IsEmpty() &&
               p.p4.IsEmpty();
    }
    // Returns the first entry with the id, or null when there is none. A list can hold the same id
    // twice if a test put it there with Own.
    static std::shared_ptr<ItemSaveData> Owned(const std::vector<std::shared_ptr<ItemSaveData>>& owns, int32_t id) {
        for (const auto& item : owns)
            if (item->id == id) return item;
        return nullptr;
    }
    // Appends directly, without looking for an existing entry or checking the tables. That lets a
    // test build states the Add methods would not, such as a maxed item, a duplicate or an unknown
    // id.
    static void Own(std::vector<std::shared_ptr<ItemSaveData>>& owns, int32_t id, int32_t level, int32_t shard) {
        owns.push_back(std::make_shared<ItemSaveData>(id, level, shard));
    }

    // Declared before the world: the log writes into it until the world is gone.
    std::vector<std::string> warnings;
    engine::World world;
    EventRecorder* recorder = nullptr;
    std::shared_ptr<GameConfig> config;
    std::shared_ptr<BattleSaveData> data;
};

// ------------------------------------------------------------------ completion

TEST_F(BattleSaveDataTest, AFreshRecordIsCompletedWithStatsDeckFlagshipUnlocksAndBlessings) {
    ASSERT_EQ(data->levelsStat.size(), 7u);
    for (int32_t id = 0; id < 7; ++id) {
        EXPECT_EQ(data->levelsStat[id]->id, id);
        EXPECT_EQ(data->levelsStat[id]->level, 1);
    }
    // Five deck places, with -1 for an empty one.
    EXPECT_EQ(data->equippedItem.aircrafts, std::vector<int32_t>(5, -1));
    ASSERT_EQ(data->dictPlayerShip.size(), 1u);
    EXPECT_EQ(data->GetShipLevel(1), 1);
    EXPECT_EQ(data->GetPlayerShipExp(), 0);
    ASSERT_EQ(data->dictShipUnlockCondition.size(), 4u);
    EXPECT_EQ(data->GetShipUnlockCondition(3)->type, UnlockType::Ads);
    // The entry starts at 0 and not at the table's 30: the saved amount is the progress, the
    // table's is the target.
    EXPECT_EQ(data->GetShipUnlockCondition(4)->amount, 0);
    for (BlessingType type : {BlessingType::MilitaryFunding, BlessingType::PremiumAmmo, BlessingType::FastReload}) {
        auto blessing = data->GetActiveBlessingActiveData(type);
        ASSERT_TRUE(blessing);
        EXPECT_FALSE(blessing->isActive);
        EXPECT_EQ(blessing->timeRemain, 1200.0f);
    }
}

TEST_F(BattleSaveDataTest, AnOlderRecordGetsEntriesForNewShipsAndKeepsItsProgress) {
    auto older = std::make_shared<BattleSaveData>();
    older->dictShipUnlockCondition.insert_or_assign(1, std::make_shared<PlayerShipUnlockData>(UnlockType::None, 0));
    older->dictShipUnlockCondition.insert_or_assign(2, std::make_shared<PlayerShipUnlockData>(UnlockType::Gem, 17));
    // One entry is enough for the list to count as existing. Only an empty list is filled with the
    // seven stats.
    older->levelsStat.push_back(std::make_shared<StatUpgradeSaveData>(0, 9));
    older->InitFirstTime();
    // The second call shows that completion can be repeated: it adds nothing twice and resets no
    // progress.
    older->InitFirstTime();
    EXPECT_EQ(older->levelsStat.size(), 1u) << "an existing stat list is kept";
    ASSERT_EQ(older->dictShipUnlockCondition.size(), 4u);
    EXPECT_EQ(older->GetShipUnlockCondition(2)->amount, 17);
    EXPECT_EQ(older->GetShipUnlockCondition(4)->type, UnlockType::Provision);
}

// ------------------------------------------------------------------ stat upgrades

TEST_F(BattleSaveDataTest, UpgradeStatRaisesOneLevelUpToTheCapsAndAlwaysRaisesUpStats) {
    struct Case {
        StatType type;
        int32_t from;
        int32_t expected;
    };
    // The caps belong to single stats: AtkSpd stops at 60 and CritRate at 20, while CritDmg goes
    // on past 60 and Atk past 500.
    const Case cases[] = {
        {StatType::AtkSpd, 59, 60},   {StatType::AtkSpd, 60, 60},   {StatType::CritRate, 19, 20},
        {StatType::CritRate, 20, 20}, {StatType::Atk, 500, 501},    {StatType::CritDmg, 60, 61},
        {StatType::IncomeBonus, 1, 2},
    };
    for (const Case& c : cases) {
        recorder->events.clear();
        data->GetStats(c.type)->level = c.from;
        data->UpgradeStat(c.type);
        EXPECT_EQ(data->GetStats(c.type)->level, c.expected) << static_cast<int>(c.type) << " from " << c.from;
        // The event also comes when the stat was at its cap and the level did not move.
        ASSERT_EQ(Names(), std::vector<std::string>{"GamePlay.UP_STATS"});
        EXPECT_TRUE(IsEmpty(recorder->events[0].param));
    }
}

TEST_F(BattleSaveDataTest, AStatWithoutAnEntryIsNotUpgradedAndRaisesNothing) {
    data->levelsStat.clear();
    // Without an entry the method leaves before the event, unlike a capped stat, which still
    // raises it.
    data->UpgradeStat(StatType::Atk);
    EXPECT_EQ(data->GetStats(StatType::Atk), nullptr);
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(BattleSaveDataTest, AdmiralExperienceRaisesOneLevelAtTheNextLevelsThreshold) {
    // Leaving level 1 needs the count of the first row above level 2: row 3, 6 points.
    for (int i = 0; i < 5; ++i) data->AddPlayerExp();
    EXPECT_EQ(data->playerLevel, 1);
    EXPECT_EQ(data->playerExp, 5);
    EXPECT_TRUE(recorder->events.empty());
    data->AddPlayerExp();
    EXPECT_EQ(data->playerLevel, 2);
    EXPECT_EQ(data->playerExp, 0);
    EXPECT_EQ(Names(), std::vector<std::string>{"GamePlay.LEVEL_UP"});
    EXPECT_TRUE(IsEmpty(recorder->events[0].param));

    recorder->events.clear();
    data->playerExp = 1000;  // far past the threshold: still one level per point
    // Level 2 is left at row 4's 8 points, and the call brings 1001. The threshold is tested once
    // per call and not in a loop, so the level becomes 3 and one event is raised.
    data->AddPlayerExp();
    EXPECT_EQ(data->playerLevel, 3);
    EXPECT_EQ(recorder->events.size(), 1u);
}

TEST_F(BattleSaveDataTest, ShipCountersAndAdvertisementUsesChangeTheFieldPassed) {
    // The counter is passed by reference, so the caller picks the field. Both counters start at 1,
    // and two calls make this one 3 while the other stays.
    data->AddUpgradeShipCount(data->mergeShipCount);
    data->AddUpgradeShipCount(data->mergeShipCount);
    EXPECT_EQ(data->mergeShipCount, 3);
    EXPECT_EQ(data->buyShipCount, 1);

    // Takes 3 from the 10 uses the field starts with and leaves the other field alone.
    data->UseAdsUpgrade(data->adsBuyShip, 3);
    EXPECT_EQ(data->adsBuyShip, 7);
    EXPECT_EQ(data->adsMergeShip, 10);
    ASSERT_EQ(Names(), std::vector<std::string>{"CURRENCY_CHANGE"});
    EXPECT_TRUE(IsEmpty(recorder->events[0].param));
    data->UseAdsUpgrade(data->adsMergeShip, 10);
    // Puts both counters back to 10, not just the one in its name: adsBuyShip stood at 7 and
    // adsMergeShip at 0.
    data->ResetAdsMergeShip();
    EXPECT_EQ(data->adsBuyShip, 10);
    EXPECT_EQ(data->adsMergeShip, 10);
}

// ------------------------------------------------------------------ items

TEST_F(BattleSaveDataTest, ANewItemArrivesWithOneShardAndAnOwnedOneGainsTheQuantity) {
    // The quantity does not count for an item not yet owned: it arrives with 1 shard, not 5. The
    // second grant finds the entry and adds all 5, which makes 6.
    data->AddArmorItem(12, 5);
    ASSERT_EQ(data->armorOwns.size(), 1u);
    EXPECT_EQ(data->armorOwns[0]->level, 1);
    EXPECT_EQ(data->armorOwns[0]->shard, 1);
    data->AddArmorItem(12, 5);
    EXPECT_EQ(data->armorOwns[0]->shard, 6);
    EXPECT_EQ(data->armorOwns.size(), 1u);

    // The three inventories are separate lists.
    data->AddWeaponItem(12, 1);
    // The aircraft table has no id 12, so granting does not depend on a table row.
    data->AddAircraftItem(12, 1);
    EXPECT_EQ(data->weaponOwns.size(), 1u);
    EXPECT_EQ(data->aircraftOwns.size(), 1u);
    EXPECT_EQ(data->armorOwns[0]->shard, 6);
    EXPECT_TRUE(recorder->events.empty()) << "granting raises nothing; callers raise the stat event";
}

TEST_F(BattleSaveDataTest, SingleEnhancementPaysOneLevelAndStopsAtTheItemsMaximum) {
    struct Case {
        const char* what;
        int32_t id;
        int32_t level;
        int32_t shard;
        int32_t expectedLevel;
        int32_t expectedShard;
    };
    // Weapon 12 costs 3 shards a level: 7 shards at level 3 pay for level 4 and leave 4. Its rows
    // end at 50, so at level 50 there is no row 51 to pay for and the 30 shards stay.
    const Case cases[] = {
        {"pays one level", 12, 3, 7, 4, 4},
        {"one level only", 12, 3, 30, 4, 27},
        {"short of the cost", 12, 3, 2, 3, 2},
        {"no row for the next level", 12, 50, 30, 50, 30},
        {"level 100", 7, 100, 30, 100, 30},
        {"an id the table lacks", 99, 3, 30, 3, 30},
    };
    for (const Case& c : cases) {
        // Emptied for each case, since Own would only append and index 0 would still be the first
        // case's item.
        data->weaponOwns.clear();
        Own(data->weaponOwns, c.id, c.level, c.shard);
        data->UpgradeWeapon(c.id);
        EXPECT_EQ(data->weaponOwns[0]->level, c.expectedLevel) << c.what;
        EXPECT_EQ(data->weaponOwns[0]->shard, c.expectedShard) << c.what;
    }
    data->UpgradeWeapon(55);  // not owned: nothing
    EXPECT_EQ(data->weaponOwns.size(), 1u);
}

TEST_F(BattleSaveDataTest, RepeatedEnhancementGoesAsFarAsTheShardsPayAndReportsTheLevels) {
    struct Case {
        const char* what;
        int32_t id;
        int32_t level;
        int32_t shard;
        bool enhanced;
        int32_t expectedLevel;
        int32_t expectedShard;
    };
    // Weapon 7 costs 1 shard a level and weapon 12 costs 3. From 45 with 100 shards, weapon 12
    // gains five levels for 15 and keeps 85. From 10 with 7 shards it gains two for 6 and keeps 1.
    const Case cases[] = {
        {"exactly three levels to 100", 7, 97, 3, true, 100, 0},
        {"ten levels' worth stops at 100", 7, 97, 10, true, 100, 7},
        {"stops below a missing row", 12, 45, 100, true, 50, 85},
        {"stops when the shards run short", 12, 10, 7, true, 12, 1},
        {"not one level", 12, 10, 2, false, 10, 2},
        {"already at the last row", 12, 50, 100, false, 50, 100},
    };
    for (const Case& c : cases) {
        data->weaponOwns.clear();
        Own(data->weaponOwns, c.id, c.level, c.shard);
        // The report is null when not one level was gained, so a caller has to test it before use.
        // prevLevel is the level before the whole run, not before its last step.
        auto report = data->UpgradeWeaponMaxLevel(c.id);
        EXPECT_EQ(report != nullptr, c.enhanced) << c.what;
        EXPECT_EQ(data->weaponOwns[0]->level, c.expectedLevel) << c.what;
        EXPECT_EQ(data->weaponOwns[0]->shard, c.expectedShard) << c.what;
        if (report) {
            EXPECT_EQ(report->prevLevel, c.level) << c.what;
            EXPECT_EQ(report->nextLevel, c.expectedLevel) << c.what;
            EXPECT_EQ(report->icon, "weapon" + std::to_string(c.id)) << c.what;
        }
    }
    data->weaponOwns.clear();
    // Exactly one level's cost, so that there is a report to look at.
    Own(data->weaponOwns, 12, 1, 3);
    EXPECT_EQ(data->UpgradeWeaponMaxLevel(12)->frame, "frameEpic") << "the square frame of the item's grade";

    // At 2 shards a level, 4 shards lead from level 1 to 3. The aircraft below gets there with 2
    // shards at 1 each.
    Own(data->armorOwns, 29, 1, 4);
    auto armor = data->UpgradeArmorMaxLevel(29);
    ASSERT_TRUE(armor);
    EXPECT_EQ(armor->nextLevel, 3);
    EXPECT_EQ(armor->icon, "armor29");
    Own(data->aircraftOwns, 3, 1, 2);
    auto plane = data->UpgradAircraftMaxLevel(3);
    ASSERT_TRUE(plane);
    EXPECT_EQ(plane->nextLevel, 3);
    EXPECT_EQ(plane->icon, "aircraft3");
}

TEST_F(BattleSaveDataTest, EnhanceAllFusesEveryFiveShardsOfAMaxedItemIntoTheNextId) {
    struct Case {
        const char* what;
        bool nextOwned;
    };
    for (const Case& c : {Case{"into an owned id", true}, Case{"into a new id", false}}) {
        data->weaponOwns.clear();
        // Twelve shards hold two fives: two copies go to weapon 8 and 2 shards remain.
        Own(data->weaponOwns, 7, 100, 12);
        // Weapon 8 costs 1 a level, so an entry visited with shards would be enhanced.
        if (c.nextOwned) Own(data->weaponOwns, 8, 100, 0);
        // Filled beforehand to show that the pass empties the caller's list: {1, 1} must not be in
        // the result.
        std::vector<FuseData> fuses{{1, 1}};
        auto enhanced = data->UpgradeAllWeaponToMax(fuses);
        EXPECT_TRUE(enhanced.empty()) << c.what;
        EXPECT_EQ(fuses, (std::vector<FuseData>{{8, 2}})) << c.what;
        EXPECT_EQ(Owned(data->weaponOwns, 7)->shard, 2) << c.what;
        auto next = Owned(data->weaponOwns, 8);
        ASSERT_TRUE(next) << c.what;
        EXPECT_EQ(next->shard, 2) << c.what << ": the player gets every fused copy";
        EXPECT_EQ(next->level, c.nextOwned ? 100 : 1) << c.what << ": an entry the pass added is not visited";
    }
}

TEST_F(BattleSaveDataTest, EnhanceAllSortsByIdAndVisitsEveryEntryThatWasThereOnce) {
    Own(data->weaponOwns, 12, 1, 7);   // enhanced to 3
    Own(data->weaponOwns, 8, 100, 3);  // gets 2 from weapon 7, then fuses one copy into 9
    Own(data->weaponOwns, 7, 100, 12);
    Own(data->weaponOwns, 30, 100, 12);  // id 30 never fuses
    std::vector<FuseData> fuses;
    // The pass runs in id order. Weapon 7 turns 10 of its shards into two copies of 8, which then
    // holds 3 + 2 = 5 and fuses one copy of 9. Without the sorting, 8 would be visited with 3
    // shards, too few to fuse. Weapon 12 pays 6 of its 7 shards for two levels.
    auto enhanced = data->UpgradeAllWeaponToMax(fuses);

    EXPECT_EQ(fuses, (std::vector<FuseData>{{8, 2}, {9, 1}}));
    ASSERT_EQ(enhanced.size(), 1u);
    EXPECT_EQ(enhanced[0]->prevLevel, 1);
    EXPECT_EQ(enhanced[0]->nextLevel, 3);
    std::vector<int32_t> ids;
    for (const auto& item : data->weaponOwns) ids.push_back(item->id);
    // Weapon 9 stands after 30 because the list is sorted before the pass and not again after it.
    EXPECT_EQ(ids, (std::vector<int32_t>{7, 8, 12, 30, 9})) << "sorted, and the new id appended";
    EXPECT_EQ(Owned(data->weaponOwns, 8)->shard, 0);
    EXPECT_EQ(Owned(data->weaponOwns, 9)->shard, 1);
    EXPECT_EQ(Owned(data->weaponOwns, 9)->level, 1);
    EXPECT_EQ(Owned(data->weaponOwns, 30)->shard, 12);
}

TEST_F(BattleSaveDataTest, EachInventoryFusesUpToItsOwnLastId) {
    struct Case {
        const char* what;
        // Pointers to the member list and to the member function let the same checks run over all
        // three inventories.
        std::vector<std::shared_ptr<ItemSaveData>> BattleSaveData::*owns;
        std::vector<std::shared_ptr<ItemEnhanceAllData>> (BattleSaveData::*pass)(std::vector<FuseData>&);
        int32_t lastFusing;
    };
    const Case cases[] = {
        {"weapons", &BattleSaveData::weaponOwns, &BattleSaveData::UpgradeAllWeaponToMax, 29},
        {"armours", &BattleSaveData::armorOwns, &BattleSaveData::UpgradeAllArmorToMax, 29},
        {"aircraft", &BattleSaveData::aircraftOwns, &BattleSaveData::UpgradeAllAircraftToMax, 40},
    };
    for (const Case& c : cases) {
        auto& owns = (*data).*c.owns;
        Own(owns, c.lastFusing, 100, 5);
        // Nine shards would be enough to fuse, so the 10 found afterwards shows that the id limit
        // stops it and not a lack of shards.
        Own(owns, c.lastFusing + 1, 100, 9);
        std::vector<FuseData> fuses;
        ((*data).*c.pass)(fuses);
        EXPECT_EQ(fuses, (std::vector<FuseData>{{c.lastFusing + 1, 1}})) << c.what;
        EXPECT_EQ(Owned(owns, c.lastFusing)->shard, 0) << c.what;
        EXPECT_EQ(Owned(owns, c.lastFusing + 1)->shard, 10) << c.what << ": received one, fused none";
        EXPECT_EQ(Owned(owns, c.lastFusing + 2), nullptr) << c.what;
    }
}

TEST_F(BattleSaveDataTest, OwnedEffectsSumTheRowsOfTheItemsLevels) {
    EXPECT_EQ(data->OwnedEffectWeapons(), BigInteger(0));
    EXPECT_EQ(data->OwnedEffectAircrafts(), BigInteger(0));

    Own(data->weaponOwns, 7, 10, 0);
    Own(data->weaponOwns, 12, 4, 0);
    Own(data->weaponOwns, 99, 4, 0);   // the table lacks it
    Own(data->weaponOwns, 12, 77, 0);  // no such row
    // Weapon 7 gives 10 and weapon 12 gives 4. An id or a level without a row adds nothing, and
    // the sum goes on past it.
    EXPECT_EQ(data->OwnedEffectWeapons(), BigInteger(14));
    Own(data->armorOwns, 29, 6, 0);
    EXPECT_EQ(data->OwnedEffectArmors(), BigInteger(6));

    Pool::Get<AccessoriesSaveData>()->ownedEffectDroneBonus = 50;
    Own(data->aircraftOwns, 3, 2, 0);
    Own(data->aircraftOwns, 5, 3, 0);  // a drone
    Own(data->aircraftOwns, 77, 3, 0);
    // Aircraft 3 gives 2 and aircraft 5 gives 3, and the drone bonus of 50 comes on top. Id 77 is
    // not in the table and adds nothing.
    EXPECT_EQ(data->OwnedEffectAircrafts(), BigInteger(2 + 3 + 50));
}

TEST_F(BattleSaveDataTest, EquippedItemsAndTheAircraftDeck) {
    Own(data->weaponOwns, 7, 3, 0);
    data->equippedItem.weaponId = 7;
    // Compares pointers: the caller gets the entry in the list itself, so changes made through it
    // reach the save.
    EXPECT_EQ(data->GetWeaponEquipped(), data->weaponOwns[0]);
    EXPECT_EQ(data->GetArmorEquipped(), nullptr);
    data->equippedItem.armorId = 12;  // equipped but not owned
    EXPECT_EQ(data->GetArmorEquipped(), nullptr);

    // The place wraps around the five: 7 lands on index 2, and -1 on index 4. An id of -1 empties
    // a place, as at index 0. Aircraft 3 is not owned here, and equipping does not ask for it.
    data->EquipAircraft(7, 3);
    data->EquipAircraft(0, 41);
    data->EquipAircraft(0, -1);
    data->EquipAircraft(-1, 5);
    EXPECT_EQ(data->equippedItem.aircrafts, (std::vector<int32_t>{-1, -1, 3, -1, 5}));
    EXPECT_TRUE(recorder->events.empty());
}

// ------------------------------------------------------------------ board, crystals, ships

TEST_F(BattleSaveDataTest, AShipToMergeIsTwoShipsOfOneLevelOnTheBoardOrInStock) {
    struct Case {
        OrderedMap<int32_t, int32_t> board;
        bool expected;
    };
    // The keys are places, with the negative ones in stock, and the values are levels. Only equal
    // levels make a pair: 3 on place 0 goes with 3 at -1, but not with 5 on place 1.
    const Case cases[] = {
        {{{0, 3}, {1, 5}, {-1, 3}}, true},
        {{{0, 3}, {1, 5}}, false},
        {{{-1, 2}, {-2, 2}}, true},
        {{}, false},
    };
    for (const Case& c : cases) {
        data->dictSaveMergeShip = c.board;
        EXPECT_EQ(data->isHaveShipToMerge(), c.expected) << c.board.size() << " ships";
    }
}

TEST_F(BattleSaveDataTest, BoardEntriesAreSavedInPlaceAndRemovedOnlyWhenPresent) {
    data->SaveMergeShip(2, 1);
    data->SaveMergeShip(-1, 4);
    // Writes over the level at place 2. The entry keeps its position before -1, as the expected
    // map lists it.
    data->SaveMergeShip(2, 3);
    data->RemoveMergeShip(9);
    OrderedMap<int32_t, int32_t> expected{{2, 3}, {-1, 4}};
    EXPECT_EQ(data->dictSaveMergeShip, expected);
    data->RemoveMergeShip(2);
    EXPECT_EQ(data->dictSaveMergeShip, (OrderedMap<int32_t, int32_t>{{-1, 4}}));
    data->AddSlotMergeShips(3);
    EXPECT_EQ(data->numSlotMergeShips, 8);
}

TEST_F(BattleSaveDataTest, CrystalsAddAndSpendWithACurrencyEvent) {
    // Thirty digits are far beyond 64 bits, hence BigInteger and its text form.
    data->AddCrystal(BigInteger::Parse("123456789012345678901234567890"));
    // Spending is adding a negative amount: the last digits 890 become 000, and the event is
    // raised just as for a gain.
    data->AddCrystal(BigInteger(-890));
    EXPECT_EQ(data->cyrstal, BigInteger::Parse("123456789012345678901234567000"));
    ASSERT_EQ(Names(), (std::vector<std::string>{"CURRENCY_CHANGE", "CURRENCY_CHANGE"}));
    EXPECT_TRUE(IsEmpty(recorder->events[0].param));
}

TEST_F(BattleSaveDataTest, ReachingTheUnlockTargetOwnsAndEquipsTheShipOnce) {
    // 25 and 10 make 35, past the target of 30. The amount is not cut back to the target, and the
    // new ship starts at level 1 and is equipped at once.
    data->GetShipUnlockCondition(4)->amount = 25;
    data->UnlockShip(4, 10);
    EXPECT_EQ(data->GetShipUnlockCondition(4)->amount, 35);
    EXPECT_EQ(data->GetShipLevel(4), 1);
    EXPECT_EQ(data->equippedItem.shipId, 4);
    ASSERT_EQ(Names(), std::vector<std::string>{"EQUIP_SHIP"});
    EXPECT_TRUE(IsEmpty(recorder->events[0].param));

    recorder->events.clear();
    data->EquipShip(1);
    // Level 7 makes it visible if the next unlock put a new ship over the owned one; the level
    // would fall back to 1.
    data->dictPlayerShip.at(4)->level = 7;
    data->UnlockShip(4, 10);
    EXPECT_EQ(data->GetShipUnlockCondition(4)->amount, 45);
    EXPECT_EQ(data->GetShipLevel(4), 7);
    EXPECT_EQ(data->equippedItem.shipId, 1);
    EXPECT_EQ(Names(), std::vector<std::string>{"EQUIP_SHIP"}) << "only the explicit equip";

    // One short of the 30 needed, so the ship is not owned.
    data->UnlockShip(3, 29);
    EXPECT_FALSE(data->dictPlayerShip.contains(3));
}

TEST_F(BattleSaveDataTest, PlayerShipLevelsExperienceAndMasteryPoints) {
    data->dictPlayerShip.insert_or_assign(2, std::make_shared<ShipExpData>(4, 9));
    data->LevelUpPlayerShip(1, 25);
    data->LevelUpPlayerShip(3, 25);  // not owned
    EXPECT_EQ(data->GetPlayerShipExp(), 25);
    // Adds 3 to ship 2's level, 4 + 3 = 7, and clears the 9 experience it had.
    data->LevelUpEquipShip(2, 3);
    EXPECT_EQ(data->GetShipLevel(2), 7);
    EXPECT_EQ(data->dictPlayerShip.at(2)->exp, 0);
    // The sum of the owned ships' levels: ship 1 has 1 and ship 2 has 7.
    EXPECT_EQ(data->GetMasteryPoint(), 8);
    EXPECT_FALSE(data->dictPlayerShip.contains(3));
    // A ship that is not owned reads as level 0, and the call above did not create an entry for
    // it.
    EXPECT_EQ(data->GetShipLevel(3), 0);

    // The GetPlayerShip calls follow the equipped ship, so the 25 points of ship 1 no longer show.
    data->equippedItem.shipId = 2;
    EXPECT_EQ(data->GetPlayerShipLevel(), 7);
    EXPECT_EQ(data->GetPlayerShipExp(), 0);
}

TEST_F(BattleSaveDataTest, TheDailyKeyTopUpFillsKeysToTwoAndKeepsMore) {
    auto& e = data->expeditionSave;
    // Each pair is the keys, then the advertisement keys. The two are treated differently: keys
    // below 2 are raised and 5 stays 5, while the advertisement keys are set to 2 even where there
    // were 5.
    e.crystalKey = {0, 0};
    e.bossKey = {1, 5};
    e.siegeKey = {2, 1};
    e.hydraKey = {5, 0};
    data->ResetKeyExpedition();
    EXPECT_EQ(e.crystalKey.key, 2);
    EXPECT_EQ(e.bossKey.key, 2);
    EXPECT_EQ(e.siegeKey.key, 2);
    EXPECT_EQ(e.hydraKey.key, 5);
    for (const KeyData* k : {&e.crystalKey, &e.bossKey, &e.siegeKey, &e.hydraKey}) EXPECT_EQ(k->adsKey, 2);
}

// ------------------------------------------------------------------ blessings and ads-VIP

TEST_F(BattleSaveDataTest, BlessingLevelsGrowWithActivationsUpToThirty) {
    struct Case {
        int32_t activations;
        int32_t level;
    };
    // The level is 1 plus half the activations, rounded down, and at most 30: 57 gives 1 + 28 =
    // 29, and 58 gives 30. A negative count is held at level 1.
    const Case cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {57, 29}, {58, 30}, {100, 30}, {-4, 1}};
    for (const Case& c : cases) {
        data->blessingSave.premiumAmmoCountAds = c.activations;
        EXPECT_EQ(data->GetLevelBlessing(BlessingType::PremiumAmmo), c.level) << c.activations;
    }
    // A value past the three blessings is accepted without failing: counting it does nothing, and
    // the getters give 0 or null.
    const auto outside = static_cast<BlessingType>(3);
    data->UpBlessing(outside);
    EXPECT_EQ(data->GetBlessingAdsCount(outside), 0);
    EXPECT_EQ(data->GetLevelBlessing(outside), 0);
    EXPECT_EQ(data->GetActiveBlessingActiveData(outside), nullptr);
}

TEST_F(BattleSaveDataTest, BlessingsCountActivationsAndResetTheirTimers) {
    EXPECT_FALSE(data->isActivedBlessing());
    data->UpBlessing(BlessingType::MilitaryFunding);
    data->UpBlessing(BlessingType::FastReload);
    data->UpBlessing(BlessingType::FastReload);
    // Three activations are not enough, since every one of the three types needs at least one and
    // PremiumAmmo has none yet.
    EXPECT_FALSE(data->isActivedBlessing());
    EXPECT_EQ(data->GetBlessingAdsCount(BlessingType::FastReload), 2);
    data->UpBlessing(BlessingType::PremiumAmmo);
    EXPECT_TRUE(data->isActivedBlessing());

    auto timer = data->GetActiveBlessingActiveData(BlessingType::FastReload);
    timer->isActive = true;
    timer->timeRemain = 3.5f;
    // The reset changes the existing object, so the pointer taken before it sees the new values.
    data->ResetBlessingActiveData(BlessingType::FastReload);
    EXPECT_FALSE(timer->isActive);
    EXPECT_EQ(timer->timeRemain, 1200.0f);
    // Run on a full dictionary, it adds nothing and keeps the objects already there, as the
    // pointer comparison shows.
    data->InitBlessing();
    EXPECT_EQ(data->dictActiveBlessing.size(), 3u);
    EXPECT_EQ(data->GetActiveBlessingActiveData(BlessingType::FastReload), timer);
}

TEST_F(BattleSaveDataTest, AdsVipCountsAdvertisementsTowardsLevels) {
    struct Case {
        const char* what;
        int32_t level;
        int32_t numAds;
        int32_t amount;
        int32_t expectedLevel;
        int32_t expectedNumAds;
    };
    // Rows 1..5 need level + 1 advertisements; past row 5 the growth formula holds.
    const Case cases[] = {
        {"two missing, three watched", 2, 1, 3, 3, 1},
        {"one short", 2, 0, 2, 2, 2},
        {"below the first row the first row holds", 0, 0, 2, 1, 0},
        {"several levels in one call", 1, 0, 7, 3, 2},
        {"past the table", 6, 198, 2, 7, 0},
    };
    // The row of the present level sets the price. From level 1 with 7 watched, 2 are spent to
    // reach level 2 and 3 to reach level 3, which leaves 2. Level 0 has no row and pays row 1's 2.
    // At level 6, past the table, 198 + 2 = 200 is just enough.
    for (const Case& c : cases) {
        recorder->events.clear();
        data->adsVipSave = {c.level, c.numAds};
        data->AddAdsVip(c.amount);
        EXPECT_EQ(data->adsVipSave.level, c.expectedLevel) << c.what;
        EXPECT_EQ(data->adsVipSave.numAds, c.expectedNumAds) << c.what;
        const bool levelled = c.expectedLevel != c.level;
        // The quest event comes first and with every call. The stat event follows only on a change
        // of level, and once even when two levels were gained.
        ASSERT_EQ(Names(), levelled ? (std::vector<std::string>{"DAILY_QUEST_UPDATE", "GamePlay.UP_STATS"})
                                    : std::vector<std::string>{"DAILY_QUEST_UPDATE"})
            << c.what;
        const EventParam& quest = recorder->events[0].param;
        EXPECT_EQ(quest.p0.GetEnum<DailyQuestType>(), DailyQuestType::ADS);
        EXPECT_EQ(quest.p0.GetInt(), 5);
        // This is 1 however many advertisements the call added; the cases pass up to 7.
        EXPECT_EQ(quest.p1.GetInt(), 1);
        EXPECT_EQ(quest.sender.Get<std::shared_ptr<BattleSaveData>>(), data);
        if (levelled) {
            EXPECT_TRUE(IsEmpty(recorder->events[1].param));
        }
    }
}

// ------------------------------------------------------------------ saving and damaged saves

TEST_F(BattleSaveDataTest, AJsonRoundTripKeepsEveryValueAndTheDictionariesOrder) {
    Own(data->weaponOwns, 12, 4, 2);
    data->AddAircraftItem(3, 1);
    data->equippedItem.weaponId = 12;
    data->EquipAircraft(1, 3);
    // Places 5, -1 and 0 are in no sorted order, so a dictionary that sorted its keys would be
    // noticed in the text and after loading.
    data->SaveMergeShip(5, 2);
    data->SaveMergeShip(-1, 7);
    data->SaveMergeShip(0, 2);
    data->AddCrystal(BigInteger::Parse("98765432109876543210"));
    data->buyShipCost = BigInteger::Parse("5000000000000000000000");
    data->shipUpgradeAtkCost = "1.5B";
    data->dictPlayerShip.insert_or_assign(3, std::make_shared<ShipExpData>(9, 4));
    // Erasing the first blessing and completing again puts it at the end, so PremiumAmmo must come
    // first after loading.
    data->dictActiveBlessing.erase(BlessingType::MilitaryFunding);
    data->InitBlessing();  // now last
    data->GetActiveBlessingActiveData(BlessingType::PremiumAmmo)->timeRemain = 12.25f;
    data->expeditionSave.hydraKey.key = 7;
    data->adsVipSave = {4, 3};
    data->isAutoReinforcement = true;

    _DrovikModules::JsonTextModule json;
    const std::string text = json.ToJson(*data);
    // A find from the back limited to position 0 is a test for how the text begins.
    EXPECT_EQ(text.rfind("{\"equippedItem\":{\"weaponId\":12,", 0), 0u) << text;
    EXPECT_NE(text.find("\"dictSaveMergeShip\":{\"5\":2,\"-1\":7,\"0\":2}"), std::string::npos) << text;
    // The number is written as a string, since it is larger than 64 bits hold.
    EXPECT_NE(text.find("\"cyrstal\":\"98765432109876543210\""), std::string::npos) << text;

    auto restored = json.FromJson<BattleSaveData>(text);
    ASSERT_TRUE(restored);
    // Writing the restored record again must give the same text, which covers every written member
    // at once. The checks below look at the order and at single values in the objects.
    EXPECT_EQ(json.ToJson(*restored), text);
    std::vector<int32_t> board, ships;
    for (const auto& [pos, level] : restored->dictSaveMergeShip) board.push_back(pos);
    for (const auto& [id, ship] : restored->dictPlayerShip) ships.push_back(id);
    EXPECT_EQ(board, (std::vector<int32_t>{5, -1, 0}));
    EXPECT_EQ(ships, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(restored->dictActiveBlessing.begin()->first, BlessingType::PremiumAmmo);
    EXPECT_EQ(restored->GetActiveBlessingActiveData(BlessingType::PremiumAmmo)->timeRemain, 12.25f);
    EXPECT_EQ(restored->cyrstal, data->cyrstal);
    EXPECT_EQ(restored->buyShipCost, data->buyShipCost);
    EXPECT_EQ(restored->GetWeaponEquipped()->level, 4);
}

TEST_F(BattleSaveDataTest, OlderTextKeepsTheDefaultsOfMembersItLacks) {
    _DrovikModules::JsonTextModule json;
    // The nested object is partial too: bossLevel is taken from the text while bossKey beside it
    // keeps its default. InitFirstTime is not called, so these are the members' own defaults.
    auto loaded = json.FromJson<BattleSaveData>(R"({"playerLevel":12,"expeditionSave":{"bossLevel":4}})");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->playerLevel, 12);
    EXPECT_EQ(loaded->expeditionSave.bossLevel, 4);
    EXPECT_EQ(loaded->expeditionSave.bossKey.key, 2);
    EXPECT_EQ(loaded->buyShipCost, BigInteger(200));
    EXPECT_EQ(loaded->shipUpgradeHpCost, "7");
    EXPECT_EQ(loaded->numSlotMergeShips, 5);
    EXPECT_EQ(loaded->equippedItem.shipId, 1);
    EXPECT_EQ(loaded->equippedItem.weaponId, -1);
}

TEST_F(BattleSaveDataTest, SavedIdsTheTablesLackAreSkipped) {
    Own(data->weaponOwns, 99, 100, 12);  // maxed, but ids above 29 never fuse
    Own(data->weaponOwns, 98, 5, 50);    // no rows: at its maximum
    Own(data->aircraftOwns, 77, 5, 50);
    // Ship 9 has a saved entry but no table row, and ship 12 has neither. Without a target, no
    // amount unlocks a ship, and asking for ship 12 creates no entry.
    data->dictShipUnlockCondition.insert_or_assign(9, std::make_shared<PlayerShipUnlockData>());
    std::vector<FuseData> fuses;
    EXPECT_TRUE(data->UpgradeAllWeaponToMax(fuses).empty());
    EXPECT_TRUE(fuses.empty());
    EXPECT_EQ(Owned(data->weaponOwns, 98)->level, 5);
    EXPECT_EQ(data->UpgradAircraftMaxLevel(77), nullptr);
    EXPECT_EQ(data->OwnedEffectAircrafts(), BigInteger(0));
    data->UnlockShip(9, 100);
    data->UnlockShip(12, 100);
    EXPECT_FALSE(data->dictPlayerShip.contains(9));
    EXPECT_EQ(data->GetShipUnlockCondition(12), nullptr);
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_FALSE(warnings.empty());
}

TEST_F(BattleSaveDataTest, WithoutTablesNothingLevelsAndNothingFails) {
    // Replaces the tables after SetUp has completed `data`, so that record still has its unlock
    // entries but no costs, thresholds or targets to go with them.
    Pool::Set(std::make_shared<GameConfig>());
    Own(data->weaponOwns, 7, 1, 50);
    data->UpgradeWeapon(7);
    EXPECT_EQ(data->UpgradeWeaponMaxLevel(7), nullptr);
    std::vector<FuseData> fuses;
    data->UpgradeAllWeaponToMax(fuses);
    EXPECT_EQ(data->weaponOwns[0]->level, 1);
    EXPECT_EQ(data->OwnedEffectWeapons(), BigInteger(0));
    data->AddPlayerExp();
    EXPECT_EQ(data->playerLevel, 1);
    // With no rows at all, the number of advertisements needed is unknown, and the level stays 0
    // whatever is added.
    data->AddAdsVip(50);
    EXPECT_EQ(data->adsVipSave.level, 0);
    data->UnlockShip(2, 100);
    EXPECT_FALSE(data->dictPlayerShip.contains(2));

    auto fresh = std::make_shared<BattleSaveData>();
    fresh->InitFirstTime();
    // The unlock entries come from the ship table and stay away without it, while the seven stats
    // need no table.
    EXPECT_TRUE(fresh->dictShipUnlockCondition.empty());
    EXPECT_EQ(fresh->levelsStat.size(), 7u);
}

TEST_F(BattleSaveDataTest, ADamagedSaveIsRepairedWhenCompleted) {
    _DrovikModules::JsonTextModule json;
    // The null weapon and the null ship do not make the load fail; they are gone once
    // InitFirstTime has run. The deck of three is filled up to five with -1.
    auto loaded = json.FromJson<BattleSaveData>(
        R"({"equippedItem":{"aircrafts":[4,2,-1]},"weaponOwns":[null,{"id":7,"level":3,"shard":1}],)"
        R"("dictPlayerShip":{"1":null,"2":{"level":3,"exp":0}}})");
    ASSERT_TRUE(loaded);
    loaded->InitFirstTime();
    EXPECT_EQ(loaded->equippedItem.aircrafts, (std::vector<int32_t>{4, 2, -1, -1, -1}));
    ASSERT_EQ(loaded->weaponOwns.size(), 1u);
    EXPECT_EQ(loaded->weaponOwns[0]->id, 7);
    // Ship 1 is not given anew, since ship 2 is left in the dictionary; its level 3 is the whole
    // mastery sum.
    EXPECT_EQ(loaded->dictPlayerShip.size(), 1u);
    EXPECT_EQ(loaded->GetMasteryPoint(), 3);
    EXPECT_FALSE(warnings.empty());

    // A number where a list belongs gives no record at all, so a caller has to check for null,
    // unlike with the null entries above.
    EXPECT_EQ(json.FromJson<BattleSaveData>(R"({"weaponOwns":7})"), nullptr) << "a member of the wrong kind";
}

}  // namespace
