/*
 * Tests how fleet, resource and tap stats are built up from contributor components, config tables
 * and save data, and what single contributors answer. A typical test makes a World, fills tables
 * and save objects, and calls StatScene::Load, whose callback attaches contributors to scene
 * nodes; totals are then read from scene.fleet, scene.resources or scene.tap. Contributors built
 * directly in a test are asked without a node. Factors are percentages with 100 as neutral, boss
 * seconds are plain additions with 0 as neutral, and whole-number results are cut, not rounded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Pool.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "features/aircraft/AircraftConfig.h"
#include "features/mastery/MasteryConfig.h"
#include "features/mastery/MasterySaveData.h"
#include "features/traits/TraitSaveData.h"
#include "modes/TapDamgeConfig.h"
#include "modes/TapDamgeSaveData.h"
#include "state/AmmunitionFleetMultiply.h"
#include "state/AmmunitionMultiply.h"
#include "state/BattleSaveData.h"
#include "state/MasteryFleetMultiply.h"
#include "state/MasteryResourceMultiply.h"
#include "state/TraitFleetMultiply.h"
#include "support/LogCapture.h"
#include "support/StatScene.h"

using namespace Drovik;
using namespace statscene;
using engine::World;

namespace {

// With nothing owned these three answer 100 to the fleet questions, so attaching them must leave a
// total unchanged. The "neutral" rows below rest on that.
void AddFleetContributors(StatScene& s) {
    s.FleetNode()->AddComponent<MasteryFleetMultiply>();
    s.FleetNode()->AddComponent<TraitFleetMultiply>();
    s.FleetNode()->AddComponent<AmmunitionFleetMultiply>();
}

}  // namespace

// ---------------------------------------------------------------- fly speed

TEST(FleetFlySpeed, StartsAt100AndTakesEachContributorAsAFactor) {
    struct Case {
        const char* name;
        // May be empty: the "none" row hands an empty function to Load, which has to accept it.
        std::function<void(StatScene&)> contributors;
        float expected;
    };
    // Contributors multiply one after another. Two of 150 give 100 × 1.5 × 1.5 = 225, where adding
    // their bonuses would give 200.
    const std::vector<Case> cases = {
        {"none", nullptr, 100},
        {"neutral", AddFleetContributors, 100},
        {"one150", [](StatScene& s) { s.FleetNode()->AddComponent<ScriptedFleet>()->flySpeed = 150; }, 150},
        {"neutralAnd150",
         [](StatScene& s) {
             AddFleetContributors(s);
             // Sits on a child node, so the total has to be gathered from below the fleet node as
             // well as from the node itself.
             s.FleetNode()->AddChild("Buff")->AddComponent<ScriptedFleet>()->flySpeed = 150;
         },
         150},
        {"two150",
         [](StatScene& s) {
             // Two components of the same type on one node must both count; a lookup that stops at
             // the first would give 150.
             s.FleetNode()->AddComponent<ScriptedFleet>()->flySpeed = 150;
             s.FleetNode()->AddComponent<ScriptedFleet>()->flySpeed = 150;
         },
         225},
    };
    for (const Case& c : cases) {
        // A fresh world and scene for each row keep the contributors of one row out of the next.
        World world;
        StatScene scene;
        scene.Load(world, c.contributors);
        EXPECT_FLOAT_EQ(scene.fleet->GetAircraftFlySpeed(), c.expected) << c.name;
    }
}

// ---------------------------------------------------------------- shot records

TEST(FleetShots, MergeShipsTakeTheirHatsFactorsAndAlwaysRange7) {
    struct Case {
        int32_t level;
        const char* physic;
        float attackSpeed;
    };
    // Every row: base attack 100, 50 % of the player's 10, speed 80 / 100. Hats: sailor 100,
    // navy 15, captain 50; the merge-ship bonus 10 and one contributor of 150 apply to all.
    // Level 2: (200 + 5) → ×1.5 → 307 → ×1.1 → 337.   Level 7: (100 + 5) × 1.15 = 120 → 180 → 198.
    // Level 9: 105 → 157 → 172, speed 1.5 × 0.8 × 1.2.   Level 4: 105 → 157 → 172.
    const Case cases[] = {{2, "337", 0.96f}, {7, "198", 0.96f}, {9, "172", 1.44f}, {4, "172", 0.96f}};
    World world;
    StatScene scene;
    // Set to differ from the expected 7, so a record that merely copied the configured range would
    // fail.
    scene.config->mergeShipConfig->shootInfoDefault->maxAttackRange = 12;
    for (const Case& c : cases) {
        MergeShipData row;
        row.level = c.level;
        row.baseAtk = "100";
        row.atkModifier = "50";
        row.baseAtkSpeed = 80;
        scene.config->mergeShipConfig->Data.push_back(row);
    }
    auto accessories = Pool::Get<AccessoriesSaveData>();
    // The ship's level picks the hat. Sailor's 100 raises the base attack of level 2 before the
    // player's share is added, navy's 15 raises the whole attack of level 7, captain's 50 raises
    // the speed of level 9, and level 4 gets none of them.
    accessories->sailorHatBonus = 100;
    accessories->navyCapBonus = 15;
    accessories->captainHatBonus = 50;
    accessories->mergeShipAtkBonus = 10;
    scene.Load(world, [](StatScene& s) {
        auto* fleet = s.FleetNode()->AddComponent<ScriptedFleet>();
        fleet->shipAtk = 150;
        fleet->shipSpeed = 120;
    });
    for (const Case& c : cases) {
        std::shared_ptr<ShootInfo> shot = scene.fleet->GetMergeShipDamge(c.level);
        // The fraction is cut after each step. Level 4 goes 105 × 1.5 = 157.5, cut to 157, then ×
        // 1.1 = 172.7, cut to 172; a single cut at the end would give 173.
        EXPECT_EQ(shot->damage->physicDamage, BigInteger::Parse(c.physic)) << "level " << c.level;
        EXPECT_FLOAT_EQ(shot->attackSpeed, c.attackSpeed) << "level " << c.level;
        EXPECT_FLOAT_EQ(shot->maxAttackRange, 7);
        EXPECT_EQ(shot->bulletInfo, scene.config->mergeShipConfig->shootInfoDefault->bulletInfo);
    }
    // Two calls for the same level must not share a damage object, or changing one shot's damage
    // would change the other's.
    EXPECT_NE(scene.fleet->GetMergeShipDamge(2)->damage, scene.fleet->GetMergeShipDamge(2)->damage)
        << "every record is new";
}

TEST(FleetShots, AircraftHitWithTheirShareOfThePlayersAttackAndTheirTagBonuses) {
    World world;
    LogCapture logs(world);
    StatScene scene;
    auto aircraft = std::make_shared<AircraftConfig>();
    // Gives an aircraft a single row, for level 2, so an owned item must stand at level 2 to find
    // its correction factor.
    auto addAircraft = [&](int32_t id, std::vector<AircraftTags> tags) {
        AircraftData data;
        data.id = id;
        data.atkSpeed = 2;
        data.tags = std::move(tags);
        AircraftUpgradeData level;
        level.level = 2;
        level.correctionFactor = "200";
        data.levels.push_back(level);
        aircraft->aircrafts.push_back(data);
    };
    addAircraft(0, {AircraftTags::Bomber, AircraftTags::Drone});
    addAircraft(1, {AircraftTags::Fighter});
    scene.config->dataConfig->aircraftConfig = aircraft;
    auto accessories = Pool::Get<AccessoriesSaveData>();
    accessories->bomberAtkBonus = 10;
    accessories->uavBonus = 5;
    accessories->fighterAtkSpdBonus = 50;
    accessories->atkBonusAircraft = 20;
    scene.Load(world);
    // The items are added after Load and still count, so ownership is looked up when the damage is
    // asked for.
    for (int32_t id : {0, 1}) scene.player->battleSaveData->aircraftOwns.push_back(std::make_shared<ItemSaveData>(id, 2, 0));

    // 200 % of 10 = 20, × 1.2 = 24, then one factor of 115 for both tags: 27.
    std::shared_ptr<ShootInfo> bomber = scene.fleet->GetAircraftDamge(0);
    EXPECT_EQ(bomber->damage->physicDamage, 27);
    EXPECT_FLOAT_EQ(bomber->attackSpeed, 2);
    // Without a bomber or drone tag the attack stays at 24. The fighter bonus goes to speed
    // instead, 2 × 1.5 = 3, while the bomber above keeps its 2.
    std::shared_ptr<ShootInfo> fighter = scene.fleet->GetAircraftDamge(1);
    EXPECT_EQ(fighter->damage->physicDamage, 24);
    EXPECT_FLOAT_EQ(fighter->attackSpeed, 3);

    // An unknown id yields a record with zero damage, not a null pointer. It is asked for twice so
    // that the single warning below proves the report is not repeated.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(scene.fleet->GetAircraftDamge(7)->damage->physicDamage, 0);
    EXPECT_EQ(logs.Count(engine::LogKind::Warning, "aircraft 7"), 1);
}

// ---------------------------------------------------------------- resources

TEST(GameResources, ScaleExperienceSilverAndAddBossSeconds) {
    struct Case {
        int32_t exp;
        int32_t expected;
    };
    // The base is 30 per crystal: 30 × 1.5 = 45, and 30 × 1.55 = 46.5 is cut to 46. A factor of
    // 100 shows the base itself.
    for (const Case& c : {Case{150, 45}, Case{155, 46}, Case{100, 30}}) {
        World world;
        StatScene scene;
        scene.Load(world, [&](StatScene& s) {
            auto* first = s.ResourcesNode()->AddComponent<ScriptedResource>();
            first->exp = c.exp;
            first->seconds = 5;
            first->silver = 150;
            // Leaves exp unset, so its default has to be neutral for the expected experience to
            // hold.
            auto* second = s.ResourcesNode()->AddChild("More")->AddComponent<ScriptedResource>();
            second->seconds = 3;
            second->silver = 110;
        });
        EXPECT_EQ(scene.resources->GetExpPerCrystal(), c.expected) << "factor " << c.exp;
        // Seconds are added, not multiplied: 20 + 5 + 3.
        EXPECT_FLOAT_EQ(scene.resources->GetBattleTimeLimit(20), 28);
        EXPECT_EQ(scene.resources->GetOfflineSilver(1001), 1651);  // 1501, then 1651.1
    }
}

// ---------------------------------------------------------------- contributors

TEST(FleetContributors, AreNeutralWithNothingOwned) {
    World world;
    StatScene scene;
    scene.Load(world);
    MasteryFleetMultiply mastery;
    TraitFleetMultiply traits;
    AmmunitionFleetMultiply ammunition;
    // The element type is spelled out because the three addresses have different types and share
    // just the interface.
    for (IFleetMultiplicative* f : std::vector<IFleetMultiplicative*>{&mastery, &traits, &ammunition}) {
        EXPECT_FLOAT_EQ(f->GetAircraftFlySpeedMultiplyValue(), 100);
        EXPECT_FLOAT_EQ(f->GetAircraftAtkSpeedMultiplyValue(), 100);
        EXPECT_FLOAT_EQ(f->GetMiniShipAtkSpeedMultiplyValue(), 100);
        EXPECT_EQ(f->GetMiniShipAtkMultiplyValue(), 100);
        EXPECT_EQ(f->GetAircraftAtkMultiplyValue(), 100);
    }
    MasteryResourceMultiply resources;
    EXPECT_EQ(resources.GetExpPerCrystalMultiplyValue(), 100);
    EXPECT_EQ(resources.GetOfflineRewardMultiplyValue(), 100);
    EXPECT_EQ(resources.GetBattleTimeLimitAddValue(), 0);
    EXPECT_FLOAT_EQ(AmmunitionMultiply().GetAmmunitionDamge(), 100);
}

TEST(FleetContributors, MasteryAddsTheRowOfEachRaisedNodesExactLevel) {
    World world;
    LogCapture logs(world);
    auto table = std::make_shared<MasteryConfig>();
    // A row holds the full bonus of its level, not a step on top of earlier rows. Node 1 at level
    // 2 counts 5, not 1 + 5, and with node 2's 8 the attack factor is 113.
    table->datas = {MasteryNode(1, MasteryType::MergeShipAtkBonus, {{1, "1"}, {2, "5"}}),
                    MasteryNode(2, MasteryType::MergeShipAtkBonus, {{2, "6"}, {3, "8"}}),
                    MasteryNode(3, MasteryType::AircraftSpdBonus, {{1, "2.5"}}),
                    MasteryNode(4, MasteryType::MergeShipSpdBonus, {{1, "9"}}),  // never raised
                    MasteryNode(5, MasteryType::AdmiralExpBonus, {{1, "50"}}),
                    MasteryNode(6, MasteryType::OfflineSilverBonus, {{1, "20"}}),
                    MasteryNode(7, MasteryType::BossLimitTimeBonus, {{1, "4"}, {2, "5"}}),
                    MasteryNode(8, MasteryType::MergeShipAtkBonus, {{1, "40"}})};  // raised past its rows
    Pool::Set(table);
    RaiseMasteryNode(1, 2);
    RaiseMasteryNode(2, 3);
    RaiseMasteryNode(3, 1);
    RaiseMasteryNode(5, 1);
    RaiseMasteryNode(6, 1);
    RaiseMasteryNode(7, 2);
    RaiseMasteryNode(8, 4);
    StatScene scene;
    scene.Load(world, [](StatScene& s) { s.ResourcesNode()->AddComponent<MasteryResourceMultiply>(); });

    MasteryFleetMultiply fleet;
    EXPECT_EQ(fleet.GetMiniShipAtkMultiplyValue(), 113);
    EXPECT_EQ(fleet.GetMiniShipAtkMultiplyValue(), 113);
    EXPECT_EQ(logs.Count(engine::LogKind::Warning, "node 8"), 1) << "the missing row adds nothing, reported once";
    EXPECT_FLOAT_EQ(fleet.GetAircraftAtkSpeedMultiplyValue(), 102.5f);
    EXPECT_FLOAT_EQ(fleet.GetMiniShipAtkSpeedMultiplyValue(), 100);
    // Base 30 with the factor 150 from node 5.
    EXPECT_EQ(scene.resources->GetExpPerCrystal(), 45);
    EXPECT_EQ(scene.resources->GetOfflineSilver(100), 120);
    EXPECT_FLOAT_EQ(scene.resources->GetBattleTimeLimit(20), 25);
}

TEST(FleetContributors, TraitsAddTheBonusOfEveryCardOfTheirKind) {
    World world;
    auto traits = Pool::Get<TraitSaveData>();
    auto card = [&](TraitType type, int32_t bonus, bool locked) {
        auto t = std::make_shared<TraitSave>();
        t->type = type;
        t->bonus = bonus;
        t->isLock = locked;
        traits->listTrait.push_back(t);
    };
    card(TraitType::AircraftAtk, 10, false);
    // A locked card still counts: 100 + 10 + 15 = 125.
    card(TraitType::AircraftAtk, 15, true);
    card(TraitType::MergeShipAtk, 7, false);
    // The general attack trait belongs to the player and must show up in neither fleet factor.
    card(TraitType::Atk, 50, false);
    TraitFleetMultiply fleet;
    EXPECT_EQ(fleet.GetAircraftAtkMultiplyValue(), 125);
    EXPECT_EQ(fleet.GetMiniShipAtkMultiplyValue(), 107);
}

TEST(FleetContributors, TheEquippedAmmunitionCountsEachRolledSubStat) {
    World world;
    StatScene scene;
    scene.config->tapDamgeConfig = std::make_shared<TapDamgeConfig>();
    AmmunitionStat aircraftDmg;
    aircraftDmg.type = AmmunitionAttribute::AircraftDmg;
    aircraftDmg.baseVal = 3.5f;
    aircraftDmg.valPerLevel = 0.5f;
    AmmunitionStat atk = aircraftDmg;
    atk.type = AmmunitionAttribute::Atk;
    scene.config->tapDamgeConfig->Stats = {aircraftDmg, atk};
    scene.Load(world, [](StatScene& s) { s.TapNode()->AddComponent<AmmunitionMultiply>(); });

    auto item = std::make_shared<AmmunitionItem>();
    item->type = AmmunitionType::FireBolt;
    item->level = 3;  // 3.5 + 0.5 × 2 = 4.5 each
    item->attributes = {AmmunitionAttribute::AircraftDmg, AmmunitionAttribute::Atk, AmmunitionAttribute::AircraftDmg};
    scene.tap->TapDamgeSaveData->AmmunitionOwned.push_back(item);

    // The save list holds the same object as item, so setting isEquip below changes what the next
    // contributor reads.
    EXPECT_EQ(AmmunitionFleetMultiply().GetAircraftAtkMultiplyValue(), 100) << "owned but not equipped";
    item->isEquip = true;
    // Two rolls of 4.5 are summed before any cut, giving 9; cutting each roll first would give
    // 108.
    EXPECT_EQ(AmmunitionFleetMultiply().GetAircraftAtkMultiplyValue(), 109);
    EXPECT_FLOAT_EQ(AmmunitionMultiply().GetAmmunitionDamge(), 104.5f);
    // 100 plus every answer: a neutral ammunition alone doubles the tap attack.
    EXPECT_FLOAT_EQ(scene.tap->GetTapDamgeMultiply(), 204.5f);
}
