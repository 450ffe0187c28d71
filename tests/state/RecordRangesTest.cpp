/*
 * Tests the check that pulls stored values back inside the limits set by the game's tables. A
 * small set of tables is built once per test, a record is damaged or left in range, and both kinds
 * of record go through the check while a log capture counts the lines written. A correction must
 * change the value and write one warning that names the field, while values in range, and values
 * whose table is absent, must pass through silently.
 */
#include "state/RecordRanges.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/World.h"
#include "state/BattleSaveData.h"
#include "state/GameConfig.h"
#include "state/MergeShipConfig.h"
#include "state/PlayerSecret.h"
#include "state/PrefabConfig.h"
#include "support/LogCapture.h"

using namespace Drovik;

namespace {

/// Prices and fleet-size rows from count 1, three merge levels with their templates.
std::shared_ptr<GameConfig> Tables() {
    auto config = std::make_shared<GameConfig>();
    config->mergeShipConfig = std::make_shared<MergeShipConfig>();
    // Three rows make 3 the highest merge level, the bound that the dictSaveMergeShip cases
    // expect. The template list below has the same length, so change the two together.
    config->mergeShipConfig->Data.resize(3);
    config->mergeShipConfig->DataCost.resize(2);
    // Resized rows hold default values, so each row's count is filled in by hand; the lowest, 1,
    // is the bound the count cases fall back to.
    config->mergeShipConfig->DataCost[0].count = 1;
    config->mergeShipConfig->DataCost[1].count = 2;
    config->mergeShipConfig->DataFleetGem.resize(1);
    config->mergeShipConfig->DataFleetGem[0].count = 1;
    config->prefabConfig = std::make_shared<PrefabConfig>();
    config->prefabConfig->mergeShipPrefab = {"M1", "M2", "M3"};
    return config;
}


}  // namespace

// The ranges that need no table are the decoder's (tests/state/StoredRangesTest.cpp).
TEST(RecordRanges, EachValueOutOfItsTablesRangeBecomesItsNearestBoundWithOneLineNamingIt) {
    struct Case {
        // This text is also searched for in the warning, so it must match the logged name exactly,
        // including an index or key in brackets.
        const char* field;
        std::function<void(PlayerSecret&, BattleSaveData&)> damage;
        std::function<bool(const PlayerSecret&, const BattleSaveData&)> corrected;
    };
    // Each case damages one field. Counts below the first row rise to 1, and merge levels are held
    // to 1 through 3, so 9 becomes 3 and 0 becomes 1. Equipment ids have no nearest neighbour: 77
    // becomes NONE and aircraft 12 becomes -1. The -1 already in the first aircraft slot is a
    // legal empty slot and must not add a second warning.
    const std::vector<Case> cases = {
        {"upFleetCount", [](PlayerSecret& p, BattleSaveData&) { p.upFleetCount = -3; },
         [](auto& p, auto&) { return p.upFleetCount == 1; }},
        {"buyShipCount", [](PlayerSecret&, BattleSaveData& b) { b.buyShipCount = 0; },
         [](auto&, auto& b) { return b.buyShipCount == 1; }},
        {"mergeShipCount", [](PlayerSecret&, BattleSaveData& b) { b.mergeShipCount = -7; },
         [](auto&, auto& b) { return b.mergeShipCount == 1; }},
        {"equippedItem.weaponId", [](PlayerSecret&, BattleSaveData& b) { b.equippedItem.weaponId = 77; },
         [](auto&, auto& b) { return b.equippedItem.weaponId == EquippedItem::NONE; }},
        {"equippedItem.aircrafts[1]", [](PlayerSecret&, BattleSaveData& b) { b.equippedItem.aircrafts = {-1, 12}; },
         [](auto&, auto& b) { return b.equippedItem.aircrafts == std::vector<int32_t>{-1, -1}; }},
        {"dictSaveMergeShip[4]", [](PlayerSecret&, BattleSaveData& b) { b.dictSaveMergeShip[4] = 9; },
         [](auto&, auto& b) { return b.dictSaveMergeShip.at(4) == 3; }},
        {"dictSaveMergeShip[0]", [](PlayerSecret&, BattleSaveData& b) { b.dictSaveMergeShip[0] = 0; },
         [](auto&, auto& b) { return b.dictSaveMergeShip.at(0) == 1; }},
    };
    const auto config = Tables();
    for (const Case& c : cases) {
        // A new world and capture for each case keep one case's warning out of the next one's
        // count. The capture is attached before the checks run.
        engine::World world;
        LogCapture log(world);
        PlayerSecret player;
        BattleSaveData battle;
        c.damage(player, battle);
        RecordRanges::Check(player, config.get(), "PlayerData");
        RecordRanges::Check(battle, config.get(), "BattleData");
        EXPECT_TRUE(c.corrected(player, battle)) << c.field;
        // This must be an ASSERT: the next line's failure message reads lines[0], which needs at
        // least one entry.
        ASSERT_EQ(log.lines.size(), 1u) << c.field;
        // The added space closes the field name, so a longer name that begins the same way does
        // not match.
        EXPECT_EQ(log.Count(engine::LogKind::Warning, std::string(c.field) + " "), 1) << log.lines[0].text;
        // A checked record is in range: checking it again changes and logs nothing.
        RecordRanges::Check(player, config.get(), "PlayerData");
        RecordRanges::Check(battle, config.get(), "BattleData");
        EXPECT_EQ(log.lines.size(), 1u) << c.field;
    }
}

TEST(RecordRanges, AWellFormedRecordInRangeIsLeftAloneAndMissingTablesSkipTheirChecks) {
    engine::World world;
    LogCapture log(world);
    PlayerSecret player;
    player.level = 40;
    player.gold = 123456;
    BattleSaveData battle;
    battle.buyShipCount = 50;  // past the last price row: prices grow on their own
    // 3 is the top merge level in these tables, so this shows that the upper bound itself is
    // allowed.
    battle.dictSaveMergeShip[2] = 3;
    const auto config = Tables();
    RecordRanges::Check(player, config.get(), "PlayerData");
    RecordRanges::Check(battle, config.get(), "BattleData");
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
    EXPECT_EQ(player.level, 40);
    EXPECT_EQ(battle.buyShipCount, 50);

    // With the tables passed in, this 99 would be cut to 3, as the 9 is in the test above.
    battle.dictSaveMergeShip[2] = 99;
    RecordRanges::Check(battle, nullptr, "BattleData");
    EXPECT_EQ(battle.dictSaveMergeShip.at(2), 99) << "no table, no bound";
}
