/*
 * Tests how the player's combat numbers are built from upgrade levels, stored bonuses and the
 * contributor components found in the scene. A test usually adds contributors in the callback
 * given to Load, which builds a first record, then changes levels or raises an event and reads the
 * new record or a getter. Level changes reach the record only through a rebuild, and a contributor
 * added after loading also needs a reload. The later tests cover the events around a rebuild, a
 * missing table row and the opening of aircraft slots.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/EntityController.h"
#include "battle/IOnStats.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "features/aircraft/AircraftConfig.h"
#include "features/quests/QuestController.h"
#include "modes/Game.h"
#include "modes/GamePlayGroup.h"
#include "modes/WaveController.h"
#include "state/BattleSaveData.h"
#include "state/ContributorOrder.h"
#include "state/PlayerSecret.h"
#include "support/LogCapture.h"
#include "support/StatScene.h"

using namespace Drovik;
using namespace statscene;
using engine::World;

namespace {

// Changes the saved level and nothing else. The built record keeps its old numbers until a
// rebuild, though getters such as GetIncome see the new level at once.
void SetLevel(PlayerBattleController* player, StatType type, int32_t level) {
    player->battleSaveData->GetStats(type)->level = level;
}

// Both helpers look through the player's current record. A rebuild replaces that record, so call
// them again afterwards and do not hold on to the reference.
const Damage& BuiltDamage(PlayerBattleController* player) { return *player->playerInfo->fightInfo->damage; }
const EntityInfo& BuiltEntity(PlayerBattleController* player) { return *player->playerInfo->entityInfo; }

}  // namespace

// ---------------------------------------------------------------- the formulas

struct FormulaCase {
    // Also used as the generated test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::array<int32_t, 7> levels;  // by StatType
    std::function<void(AccessoriesSaveData&, Game&)> bonuses;
    const char* physic;
    const char* hp;
    const char* recovery;
    float critRate, critDamage, attackSpeed, income, dodge;
};

class PlayerStatFormulas : public testing::TestWithParam<FormulaCase> {};

TEST_P(PlayerStatFormulas, BuildTheRecordFromLevelsAndBonuses) {
    const FormulaCase& c = GetParam();
    World world;
    StatScene scene;
    scene.Load(world);
    auto accessories = Pool::Get<AccessoriesSaveData>();
    auto game = Pool::Get<Game>();
    // The pooled objects are changed in place, and a case without bonuses carries an empty
    // function that must not be called. All of this has to come before UpdateStatPlayer, which
    // reads the levels and bonuses.
    if (c.bonuses) c.bonuses(*accessories, *game);
    for (int32_t t = 0; t < 7; ++t) SetLevel(scene.player, static_cast<StatType>(t), c.levels[t]);
    scene.player->UpdateStatPlayer();

    EXPECT_EQ(BuiltDamage(scene.player).physicDamage, BigInteger::Parse(c.physic));
    EXPECT_EQ(BuiltEntity(scene.player).HP, BigInteger::Parse(c.hp));
    EXPECT_EQ(BuiltEntity(scene.player).hpRecovery, BigInteger::Parse(c.recovery));
    EXPECT_FLOAT_EQ(BuiltDamage(scene.player).critRate, c.critRate);
    EXPECT_FLOAT_EQ(BuiltDamage(scene.player).critDamage, c.critDamage);
    EXPECT_FLOAT_EQ(scene.player->playerInfo->fightInfo->attackSpeed, c.attackSpeed);
    EXPECT_FLOAT_EQ(BuiltEntity(scene.player).incomeBonus, c.income);
    EXPECT_FLOAT_EQ(BuiltEntity(scene.player).dodge, c.dodge);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerStatFormulas,
    testing::Values(
        // Rows: attack 10 + 5 per level, hit points 100 + 20 per level.
        FormulaCase{"fresh", {1, 1, 1, 1, 1, 1, 1}, nullptr, "10", "100", "10", 10, 110, 1.2f, 5, 0},
        FormulaCase{"levelled", {3, 2, 3, 2, 6, 4, 3}, nullptr, "20", "120", "12", 20, 115, 2.2f, 15, 0},
        FormulaCase{"accessoriesAndFlags",
                    {1, 1, 1, 1, 1, 1, 1},
                    [](AccessoriesSaveData& a, Game& g) {
                        // This bonus, the helicopter one and the fighter one are summed before
                        // they are applied: 10 + 5 + 5 gives the 120 percent used below.
                        a.bossDamgeIncreaseByTime = 10;
                        a.helicopterModelBonus = 5;
                        a.fighterJetBonus = 5;  // attack 10 × 120 / 100 = 12
                        a.hpBonus = 50;         // 150 hit points
                        // Adds the finished hit points to attack. With the flat 3 from DmgBonus
                        // the expected damage is 12 + 150 + 3 = 165.
                        a.atkIncreaseByHp = true;
                        a.critRateBonus = 95;  // 105 clamps to 100
                        a.critDmgBonus = 10;
                        // Joins the critical damage bonus: 110 + 10 + 5 = 125.
                        a.stealthBomberBonus = 5;
                        a.evasionBonus = 3;
                        a.evasionStealthBonus = 2;
                        // The two speed bonuses multiply one after the other: 1.2 × 1.5 × 1.5 =
                        // 2.7.
                        a.attackSpeedBonus = 50;
                        g.DmgBonus = "3";
                        g.attackSpeedMultiply = 150;
                    },
                    "165", "150", "10", 100, 125, 2.7f, 5, 5}),
    [](const testing::TestParamInfo<FormulaCase>& info) { return std::string(info.param.name); });

// Each factor is a percentage, and the result is cut to a whole number before the next one
// applies. From 7, 150 then 110 gives 10 and then 11, while 110 then 150 gives 7 and then 10, so
// the order shows in the result.
TEST(PlayerStatFactors, ApplyInSceneOrderTruncatingAtEachStep) {
    struct Case {
        BigInteger own, child;
        const char* expected;
    };
    // Base attack 7: own object first, then the child.
    for (const Case& c : {Case{150, 150, "15"}, Case{150, 110, "11"}, Case{110, 150, "10"}}) {
        World world;
        StatScene scene;
        scene.config = MakeConfig(7, 0);
        scene.Load(world, [&](StatScene& s) {
            // The child gets its factor before the player's own node does, so a result in
            // own-then-child order cannot come from the order in which they were added.
            engine::Node* child = s.PlayerNode()->AddChild("Child");
            child->AddComponent<ScriptedFactor>(c.child);
            s.PlayerNode()->AddComponent<ScriptedFactor>(c.own);
            // If this inactive node counted, its factor of 1000 would make the result about ten
            // times larger.
            engine::Node* off = s.PlayerNode()->AddChild("Inactive");
            off->AddComponent<ScriptedFactor>(BigInteger(1000));
            off->SetActive(false);
        });
        EXPECT_EQ(scene.player->GetAttackValue(), BigInteger::Parse(c.expected)) << c.own << " then " << c.child;
    }
}

// The list of contributors is gathered at load and reused, so the first event rebuilds with the
// old list and attack stays at 10. ReloadStats gathers it again, and the next rebuild applies the
// 200 percent.
TEST(PlayerStatFactors, AContributorAddedLaterCountsOnlyAfterAReload) {
    World world;
    StatScene scene;
    scene.Load(world);
    scene.PlayerNode()->AddComponent<ScriptedFactor>(BigInteger(200));
    EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS);
    EXPECT_EQ(BuiltDamage(scene.player).physicDamage, 10);
    scene.player->ReloadStats();
    EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS);
    EXPECT_EQ(BuiltDamage(scene.player).physicDamage, 20);
}

TEST(PlayerStatFactors, PointsAndFloatFactorsJoinTheirStats) {
    World world;
    StatScene scene;
    scene.Load(world, [](StatScene& s) {
        auto* factor = s.PlayerNode()->AddComponent<ScriptedFactor>();
        factor->critDmg = 150;  // 110 × 1.5 = 165
        factor->speed = 150;    // 1.2 × 1.5
        factor->hp = 150;
        factor->recovery = 250;  // 10 × 2.5
        factor->skill = 150;
        auto* points = s.PlayerNode()->AddComponent<ScriptedPoints>();
        points->dodge = 4;
        points->critRate = 2.5f;
        points->critDamage = 5;
    });
    // Factors come before points: 110 × 1.5 + 5 = 170. Adding the points first would give 172.5.
    EXPECT_FLOAT_EQ(BuiltDamage(scene.player).critDamage, 170);
    EXPECT_FLOAT_EQ(BuiltDamage(scene.player).critRate, 12.5f);
    EXPECT_FLOAT_EQ(BuiltEntity(scene.player).dodge, 4);
    EXPECT_FLOAT_EQ(scene.player->playerInfo->fightInfo->attackSpeed, 1.8f);
    EXPECT_EQ(BuiltEntity(scene.player).HP, 150);
    EXPECT_EQ(BuiltEntity(scene.player).hpRecovery, 25);
    // 1001 × 1.5 is 1501.5, and the fraction is dropped.
    EXPECT_EQ(scene.player->GetSkillDamage(1001), 1501);
}

// ---------------------------------------------------------------- rulings

TEST(PlayerStatIncome, TheLevelPartAndTheFactorsMultiplyOnTopOf100) {
    struct Case {
        std::vector<float> factors;
        float expected;
    };
    // Income level 3: 100 + 15.
    for (const Case& c : {Case{{}, 15}, Case{{100, 100}, 15}, Case{{120, 150}, 107}, Case{{50}, -42.5f}}) {
        World world;
        StatScene scene;
        scene.Load(world, [&](StatScene& s) {
            for (float f : c.factors) s.PlayerNode()->AddComponent<ScriptedFactor>()->income = f;
        });
        // No rebuild is needed after this, because GetIncome works from the saved level when it is
        // called.
        SetLevel(scene.player, StatType::IncomeBonus, 3);
        EXPECT_FLOAT_EQ(scene.player->GetIncome(), c.expected) << c.factors.size() << " factors";
    }
}

// Bonuses are added, not multiplied, and each is measured from its contributor's own neutral
// value. The last case gives 100 + (110 - 100) + (12 - 0) + (100 - 100) = 122.
TEST(PlayerStatBossDamage, EachContributorCountsItsBonusOverItsOwnNeutral) {
    struct Part {
        int answer, neutral;
    };
    struct Case {
        std::vector<Part> parts;
        int expected;
    };
    for (const Case& c : {Case{{}, 100}, Case{{{100, 100}, {100, 100}, {0, 0}}, 100},
                          Case{{{110, 100}, {12, 0}, {100, 100}}, 122}}) {
        World world;
        StatScene scene;
        scene.Load(world, [&](StatScene& s) {
            for (const Part& p : c.parts) {
                auto* factor = s.PlayerNode()->AddComponent<ScriptedFactor>();
                factor->boss = p.answer;
                factor->bossNeutral = p.neutral;
            }
        });
        EXPECT_EQ(scene.player->GetBonusDamgeAgainistBoss(), c.expected) << c.parts.size() << " contributors";
    }
}

TEST(PlayerStatTapDamage, TakesOnlyTheAttackFactorsAtTheTapPositions) {
    World world;
    StatScene scene;
    scene.config = MakeConfig(100, 0);
    scene.Load(world, [](StatScene& s) {
        // Positions count from 0, so 4 to 7 are 110, 120, 130 and 150. The large values on both
        // sides would change the result plainly if the range slipped by one.
        const int factors[] = {200, 200, 200, 200, 110, 120, 130, 150, 300};
        for (int f : factors) s.PlayerNode()->AddComponent<ScriptedFactor>(BigInteger(f));
    });
    static_assert(ContributorOrder::TAP_DAMAGE_FIRST == 4 && ContributorOrder::TAP_DAMAGE_LAST == 7);
    // 100 → 110 → 132 → 171 (171.6) → 256 (256.5).
    EXPECT_EQ(scene.player->GetTapDamgeAttackValue(), 256);
    // The tap controller takes over the new damage during a frame, so one step must run before its
    // field is read.
    world.Step(1.0 / 60);
    EXPECT_EQ(scene.tap->damge, 256) << "the tap controller's damage follows, with no ammunition factor";
}

TEST(PlayerStatPower, CombinesAttackRatesAndSpeedAsPercentNumbers) {
    World world;
    StatScene scene;
    scene.Load(world);
    // (10 × 10 × 110 + 10 × (1 − 10)) × 1 (attack speed 1.2 cut to 1).
    EXPECT_EQ(scene.player->GetPowerLevel(), 10910);
    EXPECT_EQ(scene.player->power, 10910);
}

// ---------------------------------------------------------------- events

namespace {

// Counts update calls and ignores the initial one, so a test can tell whether a rebuild reached
// this component.
struct StatsProbe : _BaseBehaviour, IOnStats {
    int updates = 0;
    void OnInitStat() override {}
    void OnUpdateStat() override { ++updates; }
};

}  // namespace

TEST(PlayerStatEvents, UpStatsBuildsANewRecordAndRefreshesTheMainShip) {
    World world;
    StatScene scene;
    StatsProbe* probe = nullptr;
    scene.Load(world, [&](StatScene& s) {
        auto* group = s.PlayerNode()->parent()->AddChild("GamePlay")->AddComponent<GamePlayGroup>();
        engine::Node* ship = world.CreateNode("MainShip");
        group->ship = ship->AddComponent<EntityController>();
        // The probe sits on a child of the ship, so the refresh has to reach the ship's
        // descendants and not just its own node.
        probe = ship->AddChild("Shooter")->AddComponent<StatsProbe>();
    });
    EXPECT_EQ(scene.recorder->Count(EventName::ATK_UP_EFFECT), 0) << "the first build starts from the scene's zeros";
    EXPECT_EQ(scene.recorder->Count(EventName::HP_UP_EFFECT), 0);
    // Holding this pointer keeps the old record alive, so its contents can still be read and the
    // new record cannot reuse its address.
    const std::shared_ptr<PlayerInfo> before = scene.player->playerInfo;

    SetLevel(scene.player, StatType::Atk, 3);
    EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS);

    EXPECT_NE(scene.player->playerInfo, before);
    EXPECT_NE(scene.player->playerInfo->fightInfo->damage, before->fightInfo->damage);
    EXPECT_EQ(before->fightInfo->damage->physicDamage, 10) << "a kept record is never updated";
    EXPECT_EQ(BuiltDamage(scene.player).physicDamage, 20);
    EXPECT_EQ(scene.recorder->Count(EventName::ATK_UP_EFFECT), 1);
    // Attack alone was raised, and a stat whose value did not change raises no effect event.
    EXPECT_EQ(scene.recorder->Count(EventName::HP_UP_EFFECT), 0);
    EXPECT_EQ(scene.recorder->Count(EventName::GAMEPLAY_UPDATE_AIRCRAFT), 1);
    EXPECT_EQ(probe->updates, 1);
}

TEST(PlayerStatEvents, LevelUpStatsRaisesOneLevelAndRebuildsTwice) {
    World world;
    StatScene scene;
    scene.Load(world);
    // The stat to raise travels as the second argument, after an empty first one. One such event
    // takes attack from level 1 to 2, and so from 10 to 15.
    EventController::RaiseEvent(EventName::GAMEPLAY_LEVEL_UP_STATS, EventParam({}, StatType::Atk));
    EXPECT_EQ(scene.player->battleSaveData->GetStats(StatType::Atk)->level, 2);
    EXPECT_EQ(scene.recorder->Count(EventName::GAMEPLAY_UP_STATS), 2);
    EXPECT_EQ(scene.recorder->Count(EventName::ATK_UP_EFFECT), 1) << "the second rebuild changes nothing";
    EXPECT_EQ(BuiltDamage(scene.player).physicDamage, 15);

    EventController::RaiseEvent(EventName::EQUIP_SHIP);
    EXPECT_EQ(scene.recorder->Count(EventName::GAMEPLAY_UP_STATS), 3);
}

// Loading must leave the save data in the pool as the very object the player uses, with an entry
// for the income stat. The currency event is looked for after one step and may come more than
// once.
TEST(PlayerStatRecord, IsLoadedCompletedPublishedAndCurrencyShownAtStart) {
    World world;
    StatScene scene;
    scene.Load(world);
    EXPECT_EQ(Pool::Get<BattleSaveData>(), scene.player->battleSaveData);
    EXPECT_EQ(Controllers::Get<PlayerBattleController>(), scene.player);
    EXPECT_NE(scene.player->battleSaveData->GetStats(StatType::IncomeBonus), nullptr);
    world.Step(1.0 / 60);
    EXPECT_GE(scene.recorder->Count(EventName::CURRENCY_CHANGE), 1);
}

// ---------------------------------------------------------------- bad tables

TEST(PlayerStatMissingRows, AMissingUpgradeRowGivesZeroAndLogsOnce) {
    World world;
    LogCapture logs(world);
    StatScene scene;
    // Relies on the hit-point row being the last one, and must happen before Load, which builds
    // the first record from this table.
    scene.config->dataConfig->statConfig->statsData.pop_back();  // no hit-point row
    scene.Load(world);
    EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS);
    EXPECT_EQ(BuiltEntity(scene.player).HP, 0);
    EXPECT_EQ(BuiltDamage(scene.player).physicDamage, 10);
    // The row is missed in two builds, one at load and one for the event, yet the warning must
    // appear once.
    EXPECT_EQ(logs.Count(engine::LogKind::Warning, "no upgrade row"), 1);
}

// ---------------------------------------------------------------- aircraft slots

TEST(PlayerStatAircraftSlots, OneSlotOpensPerCallWhenLevelStageAndQuestAreReached) {
    struct Case {
        const char* name;
        int32_t slots, playerLevel, stage, quest;
        int32_t expected;
    };
    // Slot rows: {slot, level id 5, stage 3, mission 10}.
    for (const Case& c : {Case{"reached", 1, 5, 3, 10, 2}, Case{"levelShort", 1, 4, 3, 10, 1},
                          Case{"stageShort", 1, 5, 2, 10, 1}, Case{"questShort", 1, 5, 3, 9, 1},
                          Case{"allOpen", 5, 9, 9, 99, 5}}) {
        World world;
        StatScene scene;
        scene.config->dataConfig->aircraftConfig = std::make_shared<AircraftConfig>();
        // The rows have equal thresholds, so in the first case later slots qualify too, and the
        // result of 2 shows that one event opens a single slot.
        for (int32_t slot = 0; slot < 6; ++slot) {
            AircraftSlotUnlockData row;
            row.slot = slot;
            row.id = 5;
            row.stage = 3;
            row.mission = 10;
            scene.config->dataConfig->aircraftConfig->unlockData.push_back(row);
        }
        auto quest = std::make_shared<QuestData>();
        quest->quest = c.quest;
        WaveController* wave = nullptr;
        QuestController* quests = nullptr;
        scene.Load(world, [&](StatScene& s) {
            engine::Node* root = s.PlayerNode()->parent();
            wave = root->AddChild("Wave")->AddComponent<WaveController>();
            quests = root->AddChild("Quest")->AddComponent<QuestController>();
        });
        wave->waveData = std::make_shared<WaveData>();
        wave->waveData->stage = c.stage;
        // The controller receives a raw pointer, so the local shared pointer must stay alive while
        // the event below is handled.
        quests->currentQuest = quest.get();
        Pool::Get<PlayerSecret>()->level = c.playerLevel;
        // Level, stage, quest and slot count must all be in place before the new-game event, which
        // is what triggers the unlock check.
        scene.player->battleSaveData->equippedItem.airCraftSlot = c.slots;

        EventController::RaiseEvent(EventName::GAMEPLAY_NEW_GAME);
        EXPECT_EQ(scene.player->battleSaveData->equippedItem.airCraftSlot, c.expected) << c.name;
    }
}
