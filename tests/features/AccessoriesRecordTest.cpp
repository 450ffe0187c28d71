/*
 * Checks the accessories record and its data table on their own, without the owner or a battle.
 * The record tests build an AccessoriesSaveData in place, change its slots, owned list and shells,
 * and read it back directly or through JSON. The table tests fill an AccessoriesConfig by hand and
 * look up rows, kinds, purchase steps and weights. A world is created just where warnings or
 * events have to be captured.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/JsonTextModule.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "features/accessories/AccessoriesConfig.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "support/EventRecorder.h"
#include "support/LogCapture.h"

using namespace Drovik;
using engine::LogKind;

namespace {

// Makes rows for levels 1 to maxLevel, each costing 100 shells times its level. A small maxLevel
// gives the lookups a level that has no row.
AccessoriesData Accessory(int32_t id, AccessoriesType type, int32_t maxLevel) {
    AccessoriesData accessory;
    accessory.id = id;
    accessory.type = type;
    for (int32_t level = 1; level <= maxLevel; ++level) {
        auto& row = accessory.levels.emplace_back();
        row.level = level;
        row.enhanceCost = std::to_string(level * 100);
    }
    return accessory;
}

// The braces fill the entry by position, so the order must stay id, level, type; swapping the two
// integers would still compile.
AccessoriesEquipData Owned(int32_t id, int32_t level, AccessoriesType type) { return {id, level, type}; }

}  // namespace

TEST(AccessoriesRecord, ANewRecordOwnsNothingAndItsSlotsStartEmptyInKindOrder) {
    AccessoriesSaveData record;
    EXPECT_EQ(record.unlockCount, 1);
    EXPECT_EQ(record.shell, BigInteger(0));
    EXPECT_TRUE(record.listObtainedAccessories.empty());
    EXPECT_EQ(record.GetAccessoryLevel(17), 1) << "an accessory not owned reads level 1";

    // Init creates the slots. The kinds are collected in the map's own iteration order and
    // compared unsorted, so the test pins the order as well as the set.
    record.Init();
    std::vector<int32_t> kinds;
    for (const auto& [type, id] : record.dictEquipAccessories) {
        kinds.push_back(static_cast<int32_t>(type));
        EXPECT_EQ(id, -1);
    }
    EXPECT_EQ(kinds, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));

    // A stored map is kept as it is.
    record.EquipAccessory(9, AccessoriesType::Handheld);
    // A second Init must not reset slots that already exist, otherwise loading a stored record
    // would unequip everything.
    record.Init();
    EXPECT_EQ(record.GetEquipAccessory(AccessoriesType::Handheld), 9);
    EXPECT_EQ(record.dictEquipAccessories.size(), 7u);
}

// Nothing is added to the owned list here: the record stores whatever id it is given, without
// checking ownership. IsEquipAccessories just searches the slots for a value, so asking for -1 is
// true as long as one slot is empty.
TEST(AccessoriesRecord, EquipQueriesReadTheSlots) {
    AccessoriesSaveData record;
    EXPECT_EQ(record.GetEquipAccessory(AccessoriesType::Gem), -1) << "before Init";
    EXPECT_TRUE(record.isEmptySlot(AccessoriesType::Gem));
    record.Init();
    EXPECT_TRUE(record.IsEquipAccessories(-1)) << "an empty slot holds -1";

    record.EquipAccessory(6, AccessoriesType::Necklace);
    record.EquipAccessory(11, AccessoriesType::Handheld);
    EXPECT_TRUE(record.IsEquipAccessories(6));
    EXPECT_TRUE(record.IsEquipAccessories(11));
    EXPECT_FALSE(record.IsEquipAccessories(5));
    EXPECT_FALSE(record.IsEquipAccessories(10));
    EXPECT_FALSE(record.isEmptySlot(AccessoriesType::Necklace));
    EXPECT_TRUE(record.isEmptySlot(AccessoriesType::Book));

    record.EquipAccessory(5, AccessoriesType::Necklace);
    EXPECT_FALSE(record.IsEquipAccessories(6)) << "the slot holds one id";
    EXPECT_TRUE(record.IsEquipAccessories(5));

    // Fills each slot with the first id of its kind, from 1 + 4 x 0 = 1 for Gem to 1 + 4 x 6 = 25
    // for AirplaneModel. No -1 is then left to find.
    for (AccessoriesType type : {AccessoriesType::Gem, AccessoriesType::Necklace, AccessoriesType::Handheld,
                                 AccessoriesType::Sunglasses, AccessoriesType::Book, AccessoriesType::Hat,
                                 AccessoriesType::AirplaneModel})
        record.EquipAccessory(1 + 4 * static_cast<int32_t>(type), type);
    EXPECT_FALSE(record.IsEquipAccessories(-1)) << "no slot is empty any more";
}

TEST(AccessoriesRecord, OwnedAccessoriesAreReadInObtainedOrder) {
    engine::World world;
    LogCapture log(world);
    AccessoriesSaveData record;
    // Accessory 15 appears twice, at levels 4 and 70. Level queries stop at the first entry, while
    // the listing by kind keeps both and follows the order of obtaining, not of ids.
    record.listObtainedAccessories = {Owned(15, 4, AccessoriesType::Sunglasses), Owned(2, 1, AccessoriesType::Gem),
                                      Owned(13, 9, AccessoriesType::Sunglasses), Owned(15, 70, AccessoriesType::Sunglasses)};

    EXPECT_EQ(record.GetAccessoryLevel(15), 4) << "the first entry of an id";
    EXPECT_TRUE(record.IsObatinedItem(2));
    EXPECT_FALSE(record.IsObatinedItem(3));
    EXPECT_TRUE(record.IsUnlockSlot(AccessoriesType::Sunglasses));
    EXPECT_FALSE(record.IsUnlockSlot(AccessoriesType::Hat));
    EXPECT_EQ(record.GetAllObtainAccessorie(AccessoriesType::Sunglasses), (std::vector<int32_t>{15, 13, 15}));
    EXPECT_TRUE(record.GetAllObtainAccessorie(AccessoriesType::Book).empty());

    // The record holds no shells, yet the level goes from 9 to 10: this call raises the level and
    // leaves payment to its caller. For an id that is not owned it warns and adds no entry.
    record.UpgradeAccessories(13);
    EXPECT_EQ(record.GetAccessoryLevel(13), 10);
    record.UpgradeAccessories(28);
    EXPECT_EQ(log.Count(LogKind::Warning, "accessory 28 is not owned"), 1);
    EXPECT_EQ(record.listObtainedAccessories.size(), 4u);
}

TEST(AccessoriesRecord, ShellsAreAddedAndSpentWithACurrencyEvent) {
    engine::World world;
    EventRecorder* recorder = nullptr;
    // The event controller and a listener below it are set up first, so that currency changes can
    // be observed. The record itself is a plain object outside the scene.
    world.LoadScene([&recorder](engine::World& w) {
        engine::Node* root = w.CreateNode("EventController");
        root->AddComponent<EventController>();
        recorder = root->AddChild("Listener")->AddComponent<EventRecorder>();
    });
    AccessoriesSaveData record;
    record.AddShell(BigInteger(500));
    // Spending is adding a negative amount, 500 - 120 = 380, and it raises the same event as
    // earning.
    record.AddShell(BigInteger(-120));
    EXPECT_EQ(record.shell, BigInteger(380));
    EXPECT_EQ(recorder->Names(), (std::vector<std::string>(2, std::string(EventName::CURRENCY_CHANGE))));
}

TEST(AccessoriesRecord, TheStoredRecordComesBackWithSlotsLevelsAndEffects) {
    _DrovikModules::JsonTextModule json;
    AccessoriesSaveData record;
    record.Init();
    record.EquipAccessory(22, AccessoriesType::Hat);
    record.listObtainedAccessories = {Owned(22, 37, AccessoriesType::Hat)};
    record.unlockCount = 2;
    // Thirty digits do not fit in 64 bits, so the amount survives only if it is stored without
    // passing through a native number type. The three effect fields set after it cover an int, a
    // bool and a BigInteger.
    record.shell = BigInteger::Parse("123456789012345678901234567890");
    record.bucketHatBonus = 20;
    record.atkIncreaseByHp = true;
    record.ownedEffectDroneBonus = BigInteger(45);

    const auto read = json.FromJson<AccessoriesSaveData>(json.ToJson(record));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetEquipAccessory(AccessoriesType::Hat), 22);
    EXPECT_EQ(read->dictEquipAccessories.begin()->first, AccessoriesType::Gem) << "slot order survives";
    EXPECT_EQ(read->GetAccessoryLevel(22), 37);
    EXPECT_EQ(read->listObtainedAccessories[0].type, AccessoriesType::Hat);
    EXPECT_EQ(read->unlockCount, 2);
    EXPECT_EQ(read->shell, record.shell);
    EXPECT_EQ(read->bucketHatBonus, 20);
    EXPECT_TRUE(read->atkIncreaseByHp);
    EXPECT_EQ(read->ownedEffectDroneBonus, BigInteger(45));

    // An older record without the effect fields keeps their defaults.
    const auto old = json.FromJson<AccessoriesSaveData>(R"({"unlockCount": 4})");
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->unlockCount, 4);
    EXPECT_EQ(old->bucketHatBonus, 0);
    // Reading does not create the slots, so a record stored without them has none until Init is
    // called.
    EXPECT_TRUE(old->dictEquipAccessories.empty());
}

TEST(AccessoriesTable, LevelRowsAndPurchaseStepsAreLookedUpInStoredOrder) {
    engine::World world;
    LogCapture log(world);
    AccessoriesConfig table;
    // A Necklace stands between the two Gems, so the lookup by kind has to skip it and still
    // return ids 1 and 2 in stored order.
    table.accessories = {Accessory(1, AccessoriesType::Gem, 3), Accessory(5, AccessoriesType::Necklace, 2),
                         Accessory(2, AccessoriesType::Gem, 1)};
    for (int32_t step = 1; step <= 28; ++step) table.unlockData.push_back({step, std::to_string(step * 50), "1 1"});

    ASSERT_NE(table.GetLevelData(1, 3), nullptr);
    EXPECT_EQ(table.GetLevelData(1, 3)->GetEnhanceCost(), BigInteger(300));
    EXPECT_EQ(table.GetLevelData(5, 3), nullptr) << "a level without a row";
    EXPECT_EQ(table.GetLevelData(40, 1), nullptr);
    // Asks for the unknown id again at another level. One warning in total shows that it is logged
    // per id and not per lookup.
    EXPECT_EQ(table.GetLevelData(40, 2), nullptr);
    EXPECT_EQ(log.Count(LogKind::Warning, "accessory with id 40"), 1);

    const auto gems = table.GetAllAccessoriesData(AccessoriesType::Gem);
    ASSERT_EQ(gems.size(), 2u);
    EXPECT_EQ(gems[0]->id, 1);
    EXPECT_EQ(gems[1]->id, 2);
    EXPECT_TRUE(table.GetAllAccessoriesData(AccessoriesType::Hat).empty());

    EXPECT_EQ(table.GetAccessoriesUnlockData(3)->id, 3);
    // Counts above the last step settle on step 28, but there is no such clamp below the first: 0
    // gives null, which callers have to handle.
    EXPECT_EQ(table.GetAccessoriesUnlockData(35)->id, 28) << "counts past the last step read the last step";
    EXPECT_EQ(table.GetAccessoriesUnlockData(0), nullptr);
}

TEST(AccessoriesTable, PurchaseWeightsAreBlankSeparatedNumbers) {
    struct Case {
        const char* rate;
        std::vector<float> weights;
    };
    // The cases fix the parsing rules: a trailing blank adds no weight, a run of blanks separates
    // once, and a comma is a decimal mark and not a separator, so "0,5 1.5" is two numbers. Empty
    // text gives an empty list. The fractions 0.5 and 1.5 are exact in binary, which lets the
    // vectors be compared with ==.
    for (const Case& c : {Case{"1 1 1 1 1 1 1", {1, 1, 1, 1, 1, 1, 1}}, Case{"0 0 0 0 0 0 5 ", {0, 0, 0, 0, 0, 0, 5}},
                          Case{"  2  3", {2, 3}}, Case{"0,5 1.5", {0.5f, 1.5f}}, Case{"", {}}}) {
        AccessoriesUnlockData step;
        step.rate = c.rate;
        EXPECT_EQ(step.GetListRate(), c.weights) << '"' << c.rate << '"';
    }
}
