// The badges' questions, answered from the save records and the tables at each call.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Pool.h"
#include "engine/LogSinks.h"
#include "engine/World.h"
#include "features/aircraft/AircraftConfig.h"
#include "features/equipment/GearConfig.h"
#include "features/mastery/MasteryConfig.h"
#include "features/mastery/MasteryController.h"
#include "modes/GamePlayGroup.h"
#include "state/BattleSaveData.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"

using namespace Drovik;

namespace {

/// Item id's equipped effect (or aircraft factor) at every level is `effects[id]` × level; the
/// shards to reach level L are L.
struct HintFixture : ::testing::Test {
    // The tables are placed in the pool, where the code under test can look them up, and the raw
    // pointers gear and aircraft reach into that same config, so they are good only as long as it
    // lives. The tests edit battle in place, and the group's answers follow those edits without
    // being told.
    void SetUp() override {
        world.logSinks().SetStderr(false);
        auto config = std::make_shared<GameConfig>();
        config->dataConfig = std::make_shared<DataConfig>();
        config->dataConfig->gearConfig = std::make_shared<GearConfig>();
        config->dataConfig->aircraftConfig = std::make_shared<AircraftConfig>();
        Pool::Set(config);
        gear = config->dataConfig->gearConfig.get();
        aircraft = config->dataConfig->aircraftConfig.get();
        // Items 1 and 2 tie on purpose, item 0 is weaker, and item 3 is worth nothing at any
        // level.
        Catalogue({10, 30, 30, 0});
        group = world.CreateNode("GamePlay")->AddComponent<GamePlayGroup>();
        battle = _BaseBehaviour::BattleData();
    }
    // Replaces all three tables, giving weapons, armors and aircraft the same numbers so that one
    // list of owned items can be used for each. An item's id is its position in effects, and level
    // 100 is the last row, which makes it the cap.
    void Catalogue(const std::vector<int>& effects) {
        gear->weapons.clear();
        gear->armors.clear();
        aircraft->aircrafts.clear();
        for (size_t id = 0; id < effects.size(); ++id) {
            GearData item;
            item.id = static_cast<int32_t>(id);
            AircraftData plane;
            plane.id = item.id;
            for (int32_t level = 1; level <= 100; ++level) {
                GearUpgradeData row;
                row.level = level;
                row.mergeCost = level;
                // Spaces and a percent sign around the number, as the tables write it.
                row.equippedEffect = " ";
                // Item 1 at level 3 is written as " 90 %" here, while its aircraft factor below is
                // plain "90".
                row.equippedEffect += std::to_string(effects[id] * level);
                row.equippedEffect += " %";
                item.levels.push_back(row);
                AircraftUpgradeData flying;
                flying.level = level;
                flying.mergeCost = level;
                flying.correctionFactor = std::to_string(effects[id] * level);
                plane.levels.push_back(flying);
            }
            gear->weapons.push_back(item);
            gear->armors.push_back(item);
            aircraft->aircrafts.push_back(plane);
        }
    }
    // Makes separate records on every call, so no case can alter the items of another. The braces
    // in the cases list id, level and shards, in that order.
    static std::vector<std::shared_ptr<ItemSaveData>> Owned(std::vector<ItemSaveData> items) {
        std::vector<std::shared_ptr<ItemSaveData>> owned;
        for (const ItemSaveData& item : items) owned.push_back(std::make_shared<ItemSaveData>(item));
        return owned;
    }

    engine::World world;
    GearConfig* gear = nullptr;
    AircraftConfig* aircraft = nullptr;
    GamePlayGroup* group = nullptr;
    std::shared_ptr<BattleSaveData> battle;
};

}  // namespace

TEST_F(HintFixture, TheBetterGearIsTheEarliestWithTheLargestEffectUnlessItIsEquipped) {
    struct Case {
        const char* what;
        std::vector<ItemSaveData> owned;
        int32_t equipped;
        int32_t better;
    };
    // The expected ids follow from effect × level. In the level case, item 0 at level 5 gives 50
    // and beats item 1 at level 1 with 30. When one of two tied items is equipped the answer is
    // -1, because the other would be no gain. Item 3 stays at 0 even at level 50.
    const Case cases[] = {
        {"nothing owned", {}, -1, -1},
        {"a tie goes to the earlier", {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}}, -1, 1},
        {"the earlier of a tie is equipped", {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}}, 1, -1},
        {"a weaker one is equipped", {{0, 1, 0}, {1, 1, 0}}, 0, 1},
        {"the level counts", {{1, 1, 0}, {0, 5, 0}}, 1, 0},
        {"an effect of 0 is never suggested", {{3, 50, 0}}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Weapons and armors get the same items and the same equipped id, so both questions must
        // give the same answer.
        battle->weaponOwns = Owned(c.owned);
        battle->equippedItem.weaponId = c.equipped;
        battle->armorOwns = Owned(c.owned);
        battle->equippedItem.armorId = c.equipped;
        EXPECT_EQ(group->BetterWeaponId(), c.better);
        EXPECT_EQ(group->BetterArmorId(), c.better);
        // Id 0 is a real item, so "none" has to be tested as negative and not as zero.
        EXPECT_EQ(group->isHaveBetterGear(), c.better >= 0);
    }
}

TEST_F(HintFixture, AnItemIsUpgradableWithTheShardsOfItsNextLevelOrFiveAtTheCap) {
    struct Case {
        const char* what;
        std::vector<ItemSaveData> owned;
        bool upgradable;
    };
    // An item at level 3 needs the 4 shards of level 4, and one at level 9 needs 10. Level 100 has
    // no next row, so the fixed price of 5 applies. Level 150 has no row at all, and 4 shards do
    // not suffice there either.
    const Case cases[] = {
        {"one shard short of level 4", {{0, 3, 3}}, false},
        {"enough for level 4", {{0, 3, 4}}, true},
        {"the second item has enough", {{0, 3, 0}, {1, 9, 10}}, true},
        {"four at the cap", {{0, 100, 4}}, false},
        {"five at the cap", {{0, 100, 5}}, true},
        {"a level the table lacks", {{0, 150, 4}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        battle->weaponOwns = Owned(c.owned);
        // With no armor owned, the combined gear answer can only come from the weapons.
        battle->armorOwns = {};
        battle->aircraftOwns = Owned(c.owned);
        EXPECT_EQ(group->isHaveWeaponToUpgrade(), c.upgradable);
        EXPECT_EQ(group->isHaveGearToUpgrade(), c.upgradable);
        EXPECT_FALSE(group->isHaveArmorToUpgrade());
        EXPECT_EQ(group->isHaveAircraftToUpgrade(), c.upgradable);
    }
}

TEST_F(HintFixture, TheBetterAircraftNeedsAFreeSlotAndIsNeverAircraftZeroByDefault) {
    struct Case {
        const char* what;
        int32_t slots;
        std::vector<int32_t> flying;
        std::vector<ItemSaveData> owned;
        int32_t better;
    };
    // A -1 in flying marks an empty place, but only the first slots entries count: with two slots
    // and {2, 0, -1} the third place is still locked, so nothing is free. When the best aircraft
    // already flies, the answer is -1 and not the runner-up. Aircraft 0 wins only on merit, 9 × 10
    // = 90 against 30, while a list with nothing but zero factors gives -1.
    const Case cases[] = {
        {"no slot unlocked", 0, {-1, -1}, {{1, 1, 0}}, -1},
        {"every slot taken", 2, {2, 0, -1}, {{1, 1, 0}}, -1},
        {"nothing owned", 2, {-1, -1}, {}, -1},
        {"only factor-0 aircraft", 2, {-1, -1}, {{3, 9, 0}}, -1},
        {"the best is flying", 2, {1, -1}, {{0, 1, 0}, {1, 1, 0}}, -1},
        {"the best is free", 2, {0, -1}, {{0, 1, 0}, {1, 1, 0}}, 1},
        {"aircraft 0 is the best", 1, {-1}, {{0, 9, 0}, {1, 1, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        battle->equippedItem.airCraftSlot = c.slots;
        battle->equippedItem.aircrafts = c.flying;
        battle->aircraftOwns = Owned(c.owned);
        EXPECT_EQ(group->BetterAircarftId(), c.better);
        EXPECT_EQ(group->isHaveBetterAircraft(), c.better >= 0);
    }
}

TEST_F(HintFixture, CrystalsAndMasteryPointsToSpend) {
    // The key must match the equipped shipId, since the ship's level is looked up through it.
    // Crystals are in hand from the start, so the first refusal comes from the level of 100 alone.
    battle->dictPlayerShip[1] = std::make_shared<ShipExpData>(100, 0);
    battle->equippedItem.shipId = 1;
    battle->cyrstal = 5;
    EXPECT_FALSE(group->isHaveCrystalToUpgrade()) << "the ship is at the top level";
    battle->dictPlayerShip[1]->level = 99;
    EXPECT_TRUE(group->isHaveCrystalToUpgrade());
    battle->cyrstal = 0;
    EXPECT_FALSE(group->isHaveCrystalToUpgrade());

    // Node 1 costs 3 and is open; node 2 waits on node 1. The ship's 99 levels are the points.
    auto table = std::make_shared<MasteryConfig>();
    MasteryData open;
    open.id = 1;
    open.cost = 3;
    open.maxLevel = 5;
    MasteryData locked;
    locked.id = 2;
    locked.cost = 1;
    locked.linkedNode = {1};
    table->datas = {open, locked};
    auto* mastery = world.CreateNode("Mastery")->AddComponent<MasteryController>(table);
    // Has to be set before the reference below is taken from it.
    mastery->masterySaveData = std::make_shared<MasterySaveData>();
    // The group is handed no pointer to this controller; registering it is the only link the test
    // makes between them.
    Controllers::Add<MasteryController>(mastery);
    auto& saved = *mastery->masterySaveData;
    saved.dictMasteryNode[2] = std::make_shared<MasteryNodeData>(MasteryNodeData{2, 0});
    EXPECT_FALSE(group->isHaveMasteryPointToUpgrade()) << "the only saved node is locked";
    saved.dictMasteryNode[1] = std::make_shared<MasteryNodeData>(MasteryNodeData{1, 1});
    saved.point = 96;
    EXPECT_TRUE(group->isHaveMasteryPointToUpgrade()) << "3 free points cover node 1";
    // 99 points less 97 spent leaves 2, one short of node 1's cost of 3. Node 2 costs only 1, so
    // the refusal also shows that it does not count as available.
    saved.point = 97;
    EXPECT_FALSE(group->isHaveMasteryPointToUpgrade());
}
