/*
 * Runs GamePlayGroup on a small merge board to test buying, merging, stock, saved boards, the
 * aircraft deck and upgrade prices. A test fills `record`, Build loads a scene around it and runs
 * the first frame, then calls on the group alternate with Run to let its animations play. Slots
 * reads the ships on the nodes and Record the saved entries; they are compared separately because
 * a merge changes the save at once and the board only after the jump. In the saved map, keys from
 * 0 up are board slots and negative keys are ships in stock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/EntityController.h"
#include "core/EventController.h"
#include "core/Pool.h"
#include "engine/Camera.h"
#include "engine/LogSinks.h"
#include "engine/Time.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "modes/CameraShake.h"
#include "modes/GamePlayGroup.h"
#include "state/BattleSaveData.h"
#include "state/GameConfig.h"
#include "state/PrefabConfig.h"

using Drovik::BattleSaveData;
using Drovik::GamePlayGroup;

namespace {

/// A battle group with `slots` board slots and three merge-ship templates (levels 1 to 3).
class MergeBoard : public ::testing::Test {
protected:
    // This is also the highest level a saved entry may have: a level-4 entry in stock is dropped
    // on loading.
    static constexpr int MAX_LEVEL = 3;

    void SetUp() override { world.logSinks().SetStderr(false); }

    // Fill `record` before calling this. The step at the end runs the group's start, which places
    // the saved board and deck.
    void Build(int slots) {
        world.LoadScene([&](engine::World& w) {
            w.CreateNode("EventController")->AddComponent<Drovik::EventController>();
            auto config = std::make_shared<Drovik::GameConfig>();
            config->prefabConfig = std::make_shared<Drovik::PrefabConfig>();
            for (int level = 1; level <= MAX_LEVEL; ++level) {
                const std::string name = "MergeShip" + std::to_string(level);
                // Ship templates are listed by level, so level 1 is at index 0. Aircraft below are
                // listed by id, which equals the index.
                config->prefabConfig->mergeShipPrefab.push_back(name);
                // The level is captured by value because the template is built later, when the
                // loop variable is gone.
                w.templates().Register(name, [level](engine::Node& root) {
                    root.AddComponent<EntityController>()->id = level;
                });
            }
            // Only ids 0 and 1 exist, which makes 9 an unknown aircraft in the deck test.
            for (int id = 0; id < 2; ++id) {
                const std::string name = "Aircraft" + std::to_string(id);
                config->prefabConfig->aircraftPrefabs.push_back(name);
                w.templates().Register(name, [](engine::Node& root) { root.AddComponent<EntityController>(); });
            }
            // Config and record are in the registry before the group is created, so its start
            // finds them.
            Drovik::Pool::Set(config);
            Drovik::Pool::Set(record);
            group = w.CreateNode("GamePlay")->AddComponent<GamePlayGroup>();
            group->aircraftGroup = w.CreateNode("Aircraft");
            // Five flight slots match the five entries of the saved deck.
            for (int i = 0; i < 5; ++i)
                group->aircraftSlots.emplace_back(
                    w.CreateNode("Flight" + std::to_string(i))->AddComponent<Drovik::AircraftSlot>());
            for (int i = 0; i < slots; ++i) {
                engine::Node* slot = w.CreateNode("Slot" + std::to_string(i));
                slot->transform().SetPosition({static_cast<float>(i), 0, 0});
                group->mergeShipTrans.emplace_back(slot);
            }
        });
        world.Step(1.0 / 60);
    }

    void Run(double seconds) {
        // Runs whole frames, so a span between two frames is rounded up. While a zoom holds the
        // time scale at 0, these seconds pass without moving game time.
        for (double t = 0; t < seconds; t += 1.0 / 60) world.Step(1.0 / 60);
    }

    /// Level of the ship in each slot (0 when empty); during a jump the slot's last child.
    std::vector<int> Slots() const {
        std::vector<int> levels;
        for (const auto& ref : group->mergeShipTrans) {
            engine::Node* slot = ref.get();
            int level = 0;
            // Inactive children are skipped, so a ship that is switched off but still attached
            // reads as an empty slot.
            for (int i = 0; i < slot->childCount(); ++i)
                if (slot->GetChild(i)->activeSelf()) level = slot->GetChild(i)->GetComponent<EntityController>()->id;
            levels.push_back(level);
        }
        return levels;
    }

    std::vector<std::pair<int, int>> Record() const {
        std::vector<std::pair<int, int>> entries;
        // Keeps the map's own order, and the tests compare it too: new entries come last, as in
        // {1, 2}, {0, 1}, {2, 1}.
        for (const auto& [key, level] : record->dictSaveMergeShip) entries.emplace_back(key, level);
        return entries;
    }

    // Declared before `world` and so destroyed after it, which keeps the record alive while the
    // scene is torn down.
    std::shared_ptr<BattleSaveData> record = std::make_shared<BattleSaveData>();
    engine::World world;
    GamePlayGroup* group = nullptr;
};

using Entries = std::vector<std::pair<int, int>>;

TEST_F(MergeBoard, BuyFillsTheFirstFreeSlotThenGoesToStock) {
    Build(2);
    int paid = 0;
    // Two slots take the first two ships and the others go to stock under -1 and -2. The callback
    // runs for all four, stocked or not.
    for (int i = 0; i < 4; ++i) group->CreateMergeShip([&] { ++paid; });
    EXPECT_EQ(paid, 4);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 1}));
    EXPECT_EQ(group->mergeShips.size(), 2u);
    EXPECT_EQ(Record(), (Entries{{0, 1}, {1, 1}, {-1, 1}, {-2, 1}}));
    EXPECT_FALSE(record->isBuyShipFirstTime);
}

TEST_F(MergeBoard, PurchasesAfterTheFirstShakeTheCameraOnceTheShipHasGrown) {
    Build(3);
    engine::Node* cameraNode = world.CreateNode("Camera");
    group->mainCamera = cameraNode->AddComponent<engine::Camera>();
    cameraNode->AddComponent<Drovik::CameraShake>();
    auto shookWithin = [&](double seconds) {
        bool moved = false;
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            world.Step(1.0 / 60);
            // The camera starts at the origin, so any other position counts as movement. The first
            // ship lands in slot 0, also at the origin, so the zoom onto it does not look like a
            // shake.
            moved |= cameraNode->transform().localPosition() != engine::Vector3();
        }
        return moved;
    };
    group->CreateMergeShip();
    EXPECT_FALSE(shookWithin(3.0)) << "the first purchase zooms instead";
    group->CreateMergeShip();
    // Wait and growth add up to 0.6 s, so nothing may move by 0.5 s, and the shake must show by
    // 0.8 s.
    EXPECT_FALSE(shookWithin(0.5));
    EXPECT_TRUE(shookWithin(0.3)) << "after the 0.4-s wait and the 0.2-s growth";
}

TEST_F(MergeBoard, OnlyTheFirstPurchaseAndTheFirstMergeFreezeTheBattleForTheZoom) {
    Build(3);
    group->mainCamera = world.CreateNode("Camera")->AddComponent<engine::Camera>();
    group->CreateMergeShip();
    // No frame has run since the purchase: the freeze begins inside the call itself.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Run(3.0);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    group->CreateMergeShip();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(record->isBuyShipFirstTime);
    Run(3.0);
    group->MergeShips();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(record->isMergeShipFirstTime);
    // The jump runs on game time: frozen until the zoom lets the battle go on.
    Run(0.6);
    EXPECT_TRUE(group->IsMergeJumping());
    Run(3.0);
    EXPECT_FALSE(group->IsMergeJumping());
    EXPECT_EQ(Slots(), (std::vector<int>{2, 0, 0}));
}

TEST_F(MergeBoard, MergingTwoEqualShipsLeavesTheNextLevelAndRefillsFromStock) {
    // The level-2 pair sits in slots 0 and 2. Slot 1 and the stock both hold level 1, but that
    // pair across board and stock is left alone.
    record->dictSaveMergeShip = {{0, 2}, {1, 1}, {2, 2}, {-1, 1}};
    Build(3);
    Run(1.0);
    int paid = 0;
    group->MergeShips([&] { ++paid; });
    // Paid at once; the record already shows the merged ship while both old ships jump.
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Record(), (Entries{{0, 3}, {1, 1}, {-1, 1}}));
    // No camera is set in this test, so even the first merge does not freeze time, and 0.7 s is
    // enough for the jump.
    Run(0.7);
    EXPECT_FALSE(group->IsMergeJumping());
    // The merge freed slot 2, and the stocked ship moved in once the jump was over; its key
    // changed from -1 to 2.
    EXPECT_EQ(Slots(), (std::vector<int>{3, 1, 1}));
    EXPECT_EQ(Record(), (Entries{{0, 3}, {1, 1}, {2, 1}}));
    EXPECT_EQ(group->mergeShips.size(), 3u);
}

TEST_F(MergeBoard, ClosingTheGameDuringAJumpLeavesTheFreedBoardAlone) {
    record->dictSaveMergeShip = {{0, 1}, {1, 1}};
    Build(2);
    Run(1.0);
    group->MergeShips();
    Run(0.1);
    // Tearing down the fixture right after this is the actual test. A jump that had already ended
    // would make it prove nothing.
    ASSERT_TRUE(group->IsMergeJumping());
    // The world closes with the jump's tween alive; its kill must not reach the freed group.
}

TEST_F(MergeBoard, FormationPacksShipsTowardTheLowSlots) {
    record->dictSaveMergeShip = {{0, 1}, {1, 2}, {2, 1}, {3, 2}};
    Build(4);
    Run(1.0);
    group->MergeShips();  // the level-1 pair in slots 0 and 2
    // Long enough for the jump and the move after it: the merge empties slot 2, and the ship from
    // slot 3 moves down into it, in the save as well.
    Run(1.2);
    EXPECT_EQ(Slots(), (std::vector<int>{2, 2, 2, 0}));
    EXPECT_EQ(Record(), (Entries{{0, 2}, {1, 2}, {2, 2}}));
}

TEST_F(MergeBoard, TopLevelBoardMergesInStockWithoutCharging) {
    record->dictSaveMergeShip = {{0, 3}, {-1, 2}, {-2, 1}, {-3, 2}};
    Build(1);
    Run(1.0);
    int paid = 0;
    // The board has no pair, so the level-2 ships under -1 and -3 merge. The result stays under
    // -3, -1 disappears, and the callback is not run.
    group->MergeShips([&] { ++paid; });
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Record(), (Entries{{0, 3}, {-2, 1}, {-3, 3}}));
    // Slot 0 and -3 now both hold level 3, but there is no level 4 for them to become.
    group->MergeShips([&] { ++paid; });  // -2 has no partner
    EXPECT_EQ(Record(), (Entries{{0, 3}, {-2, 1}, {-3, 3}}));
}

TEST_F(MergeBoard, BuyAndMergeDuringTheJumpWaitForItsEnd) {
    record->dictSaveMergeShip = {{0, 1}, {1, 1}, {2, 2}, {3, 2}};
    Build(4);
    Run(1.0);
    std::vector<std::string> paid;
    group->MergeShips([&] { paid.push_back("merge1"); });
    ASSERT_TRUE(group->IsMergeJumping());
    // Calls made during a jump are queued together with their callbacks, so nothing is paid until
    // they really run, in the order they were made.
    group->CreateMergeShip([&] { paid.push_back("buy"); });
    group->MergeShips([&] { paid.push_back("merge2"); });
    EXPECT_EQ(paid, (std::vector<std::string>{"merge1"}));
    Run(0.7);
    // The buy took the slot the first merge freed; the second merge then started its own jump.
    EXPECT_EQ(paid, (std::vector<std::string>{"merge1", "buy", "merge2"}));
    Run(1.2);
    EXPECT_FALSE(group->IsMergeJumping());
    // Four ships, less one by the first merge, plus the purchase, less one by the second merge,
    // leave three, with the higher levels in the lower slots.
    EXPECT_EQ(Slots(), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(Record(), (Entries{{0, 3}, {1, 2}, {2, 1}}));
    EXPECT_EQ(group->mergeShips.size(), 3u);
}

TEST_F(MergeBoard, SavedEntriesOutsideTheSlotsOrTemplatesAreDropped) {
    // Key 7 is beyond the three slots, levels 9 and 4 have no template, and level 0 is no ship.
    // Only slot 0 and stock entry -2 are valid.
    record->dictSaveMergeShip = {{0, 1}, {7, 1}, {1, 9}, {2, 0}, {-1, 4}, {-2, 2}};
    Build(3);
    Run(1.0);
    EXPECT_EQ(Record(), (Entries{{0, 1}, {-2, 2}}));
    // The stocked ship keeps its key -2 and is not put on the board at start, although slots 1 and
    // 2 are free.
    EXPECT_EQ(Slots(), (std::vector<int>{1, 0, 0}));
}

TEST_F(MergeBoard, EquippedAircraftAreClonedOnceAndUnknownIdsEmptyTheirSlot) {
    // -1 marks an empty entry. 9 has no template, so its entry is rewritten to -1 in the save as
    // well.
    record->equippedItem.aircrafts = {1, -1, 9, 0, -1};
    Build(1);  // the group's start places the saved deck
    ASSERT_EQ(group->aircrafts.size(), 5u);
    EntityController* first = group->aircrafts[0].get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(group->aircrafts[2].get(), nullptr);
    EXPECT_EQ(record->equippedItem.aircrafts, (std::vector<int32_t>{1, -1, -1, 0, -1}));
    // Looks up by aircraft id, not by position: id 0 is in entry 3.
    EXPECT_EQ(group->GetAircraftSlot(0), 3);

    group->ReloadAircaftsEquipped();
    // The same pointer shows that a reload keeps the aircraft already in place instead of cloning
    // it again.
    EXPECT_EQ(group->aircrafts[0].get(), first);
    group->UnequipAircaft(5);  // wraps to entry 0
    EXPECT_EQ(group->aircrafts[0].get(), nullptr);
    // Unequipping switches the aircraft off rather than removing it at once, so `first` can still
    // be read here.
    EXPECT_FALSE(first->node()->activeSelf());
    EXPECT_EQ(record->equippedItem.aircrafts[0], -1);
}

TEST_F(MergeBoard, TheSavedBoardIsPlacedAtStartAndABuyTakesAFreeSlot) {
    record->dictSaveMergeShip = {{1, 2}};
    Build(3);
    Run(1.0);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 2, 0}));
    // The two purchases take slots 0 and 2, passing over the occupied slot 1.
    group->CreateMergeShip();
    group->CreateMergeShip();
    Run(1.0);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 2, 1})) << "the saved ship keeps its slot";
    EXPECT_EQ(Record(), (Entries{{1, 2}, {0, 1}, {2, 1}}));
}

TEST_F(MergeBoard, UnequippingWithNoAircraftOnTheFieldStillClearsTheDeck) {
    record->equippedItem.aircrafts = {1, -1, -1, -1, -1};
    Build(1);
    // With the list emptied there is no aircraft to switch off, but the saved deck entry must
    // still be cleared.
    group->aircrafts.clear();
    group->UnequipAircaft(0);
    EXPECT_EQ(record->equippedItem.aircrafts[0], -1);
}

TEST_F(MergeBoard, UpgradePricesRiseByOnePercent) {
    Build(1);
    record->shipUpgradeAtkCount = 1;
    group->UpdateAtkShipCost();
    EXPECT_EQ(record->shipUpgradeAtkCost, "11");
    record->shipUpgradeAtkCount = 2;
    group->UpdateAtkShipCost();
    EXPECT_EQ(record->shipUpgradeAtkCost, "11.11");
    // The count is still 2, yet the price rises again: each call compounds on the stored price, so
    // it should run once per upgrade.
    group->UpdateAtkShipCost();
    EXPECT_EQ(record->shipUpgradeAtkCost, "11.2211");
    record->shipUpgradeHpCount = 3;
    // One percent more is 101001.01, and the stored price drops the fraction, while the small
    // 11.2211 above keeps its four decimals.
    record->shipUpgradeHpCost = "100001";
    group->UpdateHpShipCost();
    EXPECT_EQ(record->shipUpgradeHpCost, "101001");
}

}  // namespace
