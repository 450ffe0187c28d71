/*
 * Plays the four expeditions of the wave controller from their start to a reward or a loss, then
 * tests the hydra's damage rules alone. Most tests build an ExpeditionScene, which supplies small
 * templates and three-row tables, let Start pass the opening delay, hit or kill what is on the
 * field, and read the outcome from recorded events, the reward popup and the save data. The world
 * moves on only when it is stepped, so a check right after a call sees what that call did by
 * itself. The hydra tests use a smaller fixture with one entity and no waves.
 */
#include <gtest/gtest.h>

#include "battle/RealDamge.h"
#include "core/EventName.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "features/traits/TraitController.h"
#include "features/traits/TraitSaveData.h"
#include "modes/BaseSiegeController.h"
#include "modes/CrystalTrigger.h"
#include "modes/ExpeditionsConfig.h"
#include "modes/Game.h"
#include "modes/HydraController.h"
#include "modes/HydraEffectDamageHP.h"
#include "modes/LoseType.h"
#include "modes/SlotSiege.h"
#include "state/BattleSaveData.h"
#include "support/LevelScene.h"
#include "support/LogCapture.h"
#include "engine/ParticleSystem.h"
#include "engine/RawImage.h"
#include "modes/BaseSiegeDieController.h"
#include "ui/BackgroundAnim.h"
#include "ui/BossHp.h"
#include "ui/ScreenInGame.h"
#include "ui/ScrollBackground.h"
#include "ui/popups/PopupExpedition.h"
#include "ui/popups/PopupReward.h"
#include "core/Pool.h"

using namespace Drovik;

namespace {

constexpr int32_t BOSS = WaveController::EXPEDITION_BOSS;
constexpr int32_t CRYSTAL = WaveController::EXPEDITION_CRYSTAL;
constexpr int32_t SIEGE = WaveController::EXPEDITION_SIEGE;
constexpr int32_t HYDRA = WaveController::EXPEDITION_HYDRA;

/// Rows of levels 1 to 3 with hit points 100, 200, 300 and rewards 10, 20, 30.
template <class Row>
std::vector<Row> Levels() {
    std::vector<Row> rows;
    for (int32_t level = 1; level <= 3; ++level) {
        Row row;
        row.level = level;
        // Reward and hit points grow with the level, so a value tells which row was read: a reward
        // of 20 comes from level 2, hit points of 300 from level 3.
        row.reward = std::to_string(10 * level);
        row.hp = std::to_string(100 * level);
        // Row types without an `atk` field skip this line at compile time, which lets one template
        // fill all four tables.
        if constexpr (requires { row.atk; }) row.atk = "1";
        rows.push_back(row);
    }
    return rows;
}

std::shared_ptr<ExpeditionsConfig> Table() {
    auto table = std::make_shared<ExpeditionsConfig>();
    table->bossFights = Levels<ExpBossFight>();
    table->crystalHunts = Levels<ExpCrystalHunt>();
    table->baseSieges = Levels<ExpBaseSiege>();
    table->hydraAssaults = Levels<ExpHydraAssault>();
    return table;
}

// The bar sits on a child node and is linked by hand, because hit points are read through
// `hpController`. The default type is what the boss and hydra templates start with; once such a
// ship is on the field the tests expect an expedition type instead.
EntityController* AddEntity(engine::Node& root, TypeShip type = TypeShip::Enemy) {
    root.SetTag("Enemy");
    auto* e = root.AddComponent<EntityController>();
    e->typeShip = type;
    e->hpController = root.AddChild("HP")->AddComponent<HPBar>();
    return e;
}

// Sets physical damage and leaves the other fields at their defaults. A test that needs a critical
// hit fills those fields in on the returned object before it is used.
std::shared_ptr<RealDamge> Physic(int64_t amount) {
    auto hit = std::make_shared<RealDamge>();
    hit->physicDamage = amount;
    return hit;
}

/// The main scene with the expedition tables and templates, the trait controller that builds
/// the siege base, and the expedition and reward popups; a main level runs its first wave.
class ExpeditionScene : public LevelScene {
public:
    ExpeditionScene()
        : LevelScene({Row(1, 3)}, true, 7, [](LevelScene& scene, engine::Node& root) {
              scene.group->baseSiegeGroup = root.AddChild("BaseSiege");
              auto* traits = root.AddChild("Traits")->AddComponent<TraitController>();
              // This is only a name. The template behind it is registered in the constructor body
              // below, before a test can start a siege, and one test swaps the name for another
              // base.
              traits->baseSiegePrefab = "Siege";
              engine::Node* ui = scene.ui->node();
              auto* expedition = ui->AddChild("Expedition")->AddComponent<PopupExpedition>();
              auto* reward = ui->AddChild("Reward")->AddComponent<PopupReward>();
              Pool::Set(expedition);
              Pool::Set(reward);
              // Both popups begin inactive, so a test that finds one active knows that the
              // expedition opened it.
              expedition->node()->SetActive(false);
              reward->node()->SetActive(false);
          }) {
        // Config() gives a pointer to const, and the cast yields a writable pointer to the same
        // object, not a copy. The tables and template names therefore have to be in place before
        // the first expedition starts.
        auto config = std::const_pointer_cast<GameConfig>(_BaseBehaviour::Config());
        config->dataConfig->expeditionConfig = Table();
        config->prefabConfig->bossGemPrefab = "Boss/Gem";
        config->prefabConfig->bossCrystalPrefab = "Boss/Crystal";
        config->prefabConfig->bossHydraPrefab = "Boss/Hydra";
        auto& templates = world.templates();
        templates.Register("Boss/Gem", [](engine::Node& root) {
            AddEntity(root);
            root.AddComponent<OneDieTrigger>()->id = BOSS;
        });
        templates.Register("Boss/Crystal", [](engine::Node& root) {
            auto* trigger = root.AddComponent<CrystalTrigger>();
            // The crystal trigger is handed its entity explicitly, while the OneDieTrigger of the
            // boss and the hydra gets nothing but an id.
            trigger->entity = AddEntity(root);
            trigger->id = CRYSTAL;
        });
        templates.Register("Boss/Hydra", [](engine::Node& root) {
            AddEntity(root);
            auto* hydra = root.AddComponent<HydraController>();
            root.AddComponent<HydraEffectDamageHP>()->hydra = hydra;
            root.AddComponent<OneDieTrigger>()->id = HYDRA;
        });
        templates.Register("Siege", [](engine::Node& root) {
            auto* base = root.AddComponent<BaseSiegeController>();
            auto* levelUp = root.AddChild("LevelUp")->AddComponent<engine::ParticleSystem>();
            // Keeps the play count at zero until the base itself plays its effects; the ownership
            // test counts on that.
            levelUp->playOnAwake = false;
            base->effects.emplace_back(levelUp);
            // Two slots give a base with two guns, so a test can hit one and watch what happens to
            // the other.
            for (const char* name : {"Slot0", "Slot1"}) {
                auto* slot = root.AddChild(name)->AddComponent<SlotSiege>();
                slot->gunBarrel = "Siege/Gun";
                base->slotSiege.emplace_back(slot);
            }
        });
        templates.Register("Siege/Gun", [](engine::Node& root) { AddEntity(root, TypeShip::ExpeditionBaseSiege); });
        // A siege base with a part that can sink: the part carries the die hook.
        templates.Register("SiegeWithTower", [](engine::Node& root) {
            auto* base = root.AddComponent<BaseSiegeController>();
            // The gun and the tower differ on purpose: the gun has the type ExpeditionBaseSiege,
            // the tower keeps the default type and carries a BaseSiegeDieController. Their order
            // matters, since the test takes the gun from index 0 and the tower from index 1.
            for (const char* gun : {"Siege/Gun", "Siege/Tower"}) {
                auto* slot = root.AddChild(gun)->AddComponent<SlotSiege>();
                slot->gunBarrel = gun;
                base->slotSiege.emplace_back(slot);
            }
        });
        templates.Register("Siege/Tower", [](engine::Node& root) {
            AddEntity(root);
            root.AddComponent<BaseSiegeDieController>();
        });
        // One frame gets the main level into its first wave, the state that an expedition
        // interrupts and later has to bring back.
        Step();
        EXPECT_EQ(waves->curWave, 1);
    }

    ExpeditionSaveData& Save() { return _BaseBehaviour::BattleData()->expeditionSave; }
    PopupReward* Reward() { return ui->PopupReward(); }
    PopupExpedition* Panel() { return ui->PopupExpedition(); }
    TraitController* Traits() { return Controllers::Get<TraitController>(); }

    /// Starts the expedition and waits out the 2-s real-time start.
    void Start(int32_t id, int32_t level) {
        waves->StartExpedition(id, level);
        // 120 frames make the two seconds; the extra one puts the ships on the field by the time
        // this returns.
        Step(2 * 60 + 1);
    }
    /// The expedition's one enemy on the field.
    EntityController* Foe() {
        auto live = LiveEnemies();
        // Null for an empty field and also for more than one enemy. A siege has two guns, so its
        // tests go through Guns() instead.
        return live.size() == 1 ? live.front() : nullptr;
    }
    /// Plays the waves of a boss fight or crystal hunt with `end` for each ship, until the
    /// expedition is over.
    template <class End>
    void PlayShips(End end) {
        for (int32_t wave = 1; wave <= 5; ++wave) {
            // Waits for the wave number as well as for a ship, so the ship of the wave before is
            // not ended a second time. A failed assertion leaves only this function; the calling
            // test carries on, which is why callers check the win event themselves.
            ASSERT_TRUE(StepUntil([&] { return waves->curWaveExpedition == wave && Foe(); }, 2)) << "wave " << wave;
            end(Foe());
        }
        StepUntil([&] { return !waves->isExpedition; }, 2);
    }
};

}  // namespace

// Damage is taken off the rows in order. 250 uses up the 100 of level 1 and 150 of the 200 of
// level 2, which leaves level 2 with 50. Exactly 100 already moves on to level 2 with its full
// 200, so a row counts as absorbed when it reaches zero.
TEST(ExpeditionTable, GetLevelBaseSiegeCountsTheRowsAbsorbed) {
    const auto table = Table();
    struct Case {
        int64_t damage;
        int32_t level;
        int64_t curHp;
    };
    // 600 absorbs every row: the row count, and the hit points left as they were (-1 here).
    for (const Case& c : {Case{0, 1, 100}, Case{99, 1, 1}, Case{100, 2, 200}, Case{250, 2, 50}, Case{600, 3, -1}}) {
        BigInteger curHp(-1);
        EXPECT_EQ(table->GetLevelBaseSiege(BigInteger(c.damage), curHp), c.level) << c.damage;
        EXPECT_EQ(curHp, BigInteger(c.curHp)) << c.damage;
    }
}

TEST(Expedition, AnIdOutsideTheFourIsRefusedBeforeTheLevelIsTouched) {
    ExpeditionScene scene;
    LogCapture logs(scene.world);
    // Ships have to be out first: with an empty field, the later comparison of the live enemies
    // could not show that the level was left alone.
    ASSERT_TRUE(scene.StepUntil([&] { return !scene.LiveEnemies().empty(); }, 2));
    const auto before = scene.LiveEnemies();
    for (int32_t id : {-1, 4}) scene.waves->StartExpedition(id, 1);
    EXPECT_EQ(logs.Count(engine::LogKind::Error, "no expedition"), 2);
    EXPECT_FALSE(scene.waves->isExpedition);
    EXPECT_EQ(scene.LiveEnemies(), before);
    EXPECT_TRUE(before.front()->node()->activeInHierarchy());
    EXPECT_FALSE(scene.Panel()->node()->activeSelf());
}

TEST(Expedition, StartSuspendsTheLevelAndTheTimerWaitsForTheFirstShip) {
    ExpeditionScene scene;
    ASSERT_TRUE(scene.StepUntil([&] { return !scene.LiveEnemies().empty(); }, 2));
    // Calls StartExpedition directly instead of the Start helper, because the checks that follow
    // look at the moment before the opening delay has passed.
    scene.waves->StartExpedition(BOSS, 2);
    EXPECT_TRUE(scene.waves->isExpedition);
    EXPECT_TRUE(scene.LiveEnemies().empty());
    // The time limit is set at once, but the countdown flag stays off until the ship is on the
    // field, so the delay costs the player none of the 40 seconds.
    EXPECT_FLOAT_EQ(scene.group->bossTime, 40);
    EXPECT_TRUE(scene.Panel()->node()->activeSelf());
    scene.Step(60);
    EXPECT_TRUE(scene.LiveEnemies().empty()) << "the level's spawning was stopped";
    EXPECT_FALSE(scene.group->isCountingBossTime);
    // Together with the 60 frames above this is 121, the same wait as in Start.
    scene.Step(61);
    ASSERT_NE(scene.Foe(), nullptr);
    EXPECT_EQ(scene.Foe()->typeShip, TypeShip::ExpeditionGemBoss);
    // Hit points of the saved level's row (level 1), not of the level played.
    EXPECT_EQ(scene.Foe()->hpController->HP(), BigInteger(100));
    // The level played is kept apart from the saved one: it decides the reward, while the saved
    // level decides the hit points.
    EXPECT_EQ(scene.waves->expeditionLevel, 2);
    EXPECT_TRUE(scene.group->isCountingBossTime);
}

TEST(Expedition, BossFightAndCrystalHuntEndAfterFiveShipsWithTheRewardOfTheLevelPlayed) {
    struct Case {
        int32_t id;
        bool escape;  // the ships leave the view on the right instead of sinking
        RewardType reward;
    };
    for (const Case& c : {Case{BOSS, false, RewardType::Gem}, Case{CRYSTAL, false, RewardType::Crystal},
                          Case{CRYSTAL, true, RewardType::Crystal}}) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << (c.escape ? ", escaping" : ""));
        ExpeditionScene scene;
        int32_t keysSpent = 0;
        // Counts calls of the win hook, which stands for spending a key: one per win, none after a
        // loss.
        scene.waves->OnExpeditionWin = [&] { ++keysSpent; };
        scene.Start(c.id, 2);
        scene.PlayShips([&](EntityController* ship) {
            // Kill returns nothing, so this is just an early exit that keeps the move below for
            // the escaping case.
            if (!c.escape) return LevelScene::Kill(ship);
            // Far outside the view on the right. The wave must go on as if the ship had sunk, and
            // the final reward is the same.
            ship->transform().SetPosition({100, 0, 0});
        });
        EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_EXPEDITION_WIN), 1);
        EXPECT_EQ(keysSpent, 1);
        EXPECT_TRUE(scene.Reward()->node()->activeSelf());
        EXPECT_EQ(scene.Reward()->type, c.reward);
        EXPECT_EQ(scene.Reward()->amount, BigInteger(20));
        EXPECT_EQ(c.id == BOSS ? scene.Save().bossLevel : scene.Save().crystalLevel, 2);
        EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_UPDATE_QUEST), 1);
        // The interrupted first wave starts again.
        EXPECT_FALSE(scene.waves->isExpedition);
        // The five expedition waves are counted in `curWaveExpedition`, so the level's own wave
        // number is still 1 afterwards.
        EXPECT_EQ(scene.waves->curWave, 1);
        EXPECT_TRUE(scene.StepUntil([&] { return !scene.LiveEnemies().empty(); }, 2));
        EXPECT_FALSE(_BaseBehaviour::Game()->isGameOver);

        // Paid on claim, once.
        const BigInteger gems = _BaseBehaviour::PlayerData()->gem;
        const BigInteger crystals = _BaseBehaviour::BattleData()->cyrstal;
        // Claims twice on purpose. The totals were taken before the first click, so a second
        // payment would show up as 40 instead of 20.
        scene.Reward()->OnClickClaim();
        scene.Reward()->OnClickClaim();
        // Both currencies are checked in each case, with 0 expected for the one that was not
        // earned, so a reward paid into the wrong account fails too.
        EXPECT_EQ(_BaseBehaviour::PlayerData()->gem - gems, BigInteger(c.reward == RewardType::Gem ? 20 : 0));
        EXPECT_EQ(_BaseBehaviour::BattleData()->cyrstal - crystals,
                  BigInteger(c.reward == RewardType::Crystal ? 20 : 0));
        EXPECT_FALSE(scene.Reward()->node()->activeSelf());
    }
}

TEST(Expedition, OnlyTheHighestUnlockedLevelRaisesTheRecord) {
    ExpeditionScene scene;
    // Saved level 3 and played level 2 separate the two sources: 300 hit points come from row 3,
    // the reward of 20 from row 2, and the record must not fall to 2.
    scene.Save().bossLevel = 3;
    scene.Start(BOSS, 2);
    EXPECT_EQ(scene.Foe()->hpController->HP(), BigInteger(300)) << "hit points of the saved level";
    scene.PlayShips(&LevelScene::Kill);
    EXPECT_EQ(scene.Reward()->amount, BigInteger(20));
    EXPECT_EQ(scene.Save().bossLevel, 3);
}

TEST(Expedition, ALostOrAbandonedExpeditionLosesTheLevelAndSpendsNoKey) {
    struct Case {
        const char* how;
        LoseType type;
        double seconds;  // from the end of the expedition to the level's loss
    };
    for (const Case& c : {Case{"time", LoseType::Time, 0}, Case{"sunk", LoseType::Dead, 2},
                          Case{"quit", LoseType::Quit, 0}}) {
        SCOPED_TRACE(c.how);
        ExpeditionScene scene;
        int32_t keysSpent = 0;
        scene.waves->OnExpeditionWin = [&] { ++keysSpent; };
        scene.Start(BOSS, 1);
        ASSERT_NE(scene.Foe(), nullptr);
        const std::string how = c.how;
        if (how == "time") {
            // The boss fight's limit is 40 s, so 45 s is enough to run it out, and the wait still
            // ends if the loss never comes.
            scene.StepUntil([&] { return !scene.waves->isExpedition; }, 45);
        } else if (how == "sunk") {
            // Setting the hit points directly is paired with raising the lose check by hand, as no
            // hit is dealt here that could ask for it.
            scene.group->ship->hpController->SetCurrentHP(0);
            EventController::RaiseEvent(EventName::GAMEPLAY_CHECKLOSE);
            // Hits on the sunk ship go on; the expedition ends once.
            EventController::RaiseEvent(EventName::GAMEPLAY_CHECKLOSE);
        } else {
            scene.Panel()->OnClickQuit();
        }
        EXPECT_FALSE(scene.waves->isExpedition);
        EXPECT_TRUE(scene.LiveEnemies().empty());
        EXPECT_FALSE(scene.Panel()->node()->activeSelf());
        ASSERT_EQ(scene.events->Count(EventName::GAMEPLAY_EXPEDITION_LOSE), 1);
        EXPECT_EQ(scene.events->Last(EventName::GAMEPLAY_EXPEDITION_LOSE)->param.p0.GetInt(),
                  static_cast<int32_t>(c.type));
        const double lostAt = engine::Time::realtimeSinceStartup();
        ASSERT_TRUE(scene.StepUntil([&] { return scene.events->Count(EventName::GAMEPLAY_LEVEL_LOSE) > 0; }, 3));
        const RaisedEvent* lose = scene.events->Last(EventName::GAMEPLAY_LEVEL_LOSE);
        EXPECT_EQ(lose->param.p0.GetInt(), static_cast<int32_t>(c.type));
        // Uses the time stored with the event rather than the time at which the loop noticed it.
        // The tolerance of 0.05 s is three frames.
        EXPECT_NEAR(lose->realTime - lostAt, c.seconds, 0.05);
        EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_LEVEL_LOSE), 1);
        EXPECT_EQ(keysSpent, 0);
        EXPECT_EQ(scene.Save().bossLevel, 1);
        EXPECT_FALSE(scene.Reward()->node()->activeSelf());
    }
}

TEST(Expedition, WonDuringTheBossWaveTheBossWaveStartsAgainWithAFreshTimer) {
    ExpeditionScene scene;
    for (int32_t wave = 1; wave <= 4; ++wave) scene.ClearWave(wave);
    ASSERT_TRUE(scene.StepUntil([&] { return scene.group->isCountingBossTime; }, 3));
    // Lets five seconds run off the boss timer, so that finding 20 after the expedition proves a
    // reset and not a timer that was merely paused.
    scene.Step(60 * 5);
    scene.Start(BOSS, 1);
    scene.PlayShips(&LevelScene::Kill);
    ASSERT_EQ(scene.events->Count(EventName::GAMEPLAY_EXPEDITION_WIN), 1);
    EXPECT_EQ(scene.waves->curWave, 5);
    EXPECT_FLOAT_EQ(scene.group->bossTime, 20);
    // The timer is full again but not yet running; it starts with the ships of the repeated wave,
    // which the next wait looks for.
    EXPECT_FALSE(scene.group->isCountingBossTime);
    ASSERT_TRUE(scene.StepUntil([&] { return scene.group->isCountingBossTime; }, 3));
    ASSERT_EQ(scene.LiveEnemies().size(), 3u) << "the boss and its escort";
    EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_LEVEL_LOSE), 0);
}

TEST(Expedition, TheHydraRisesInvincibleForEightSecondsThenItsDeathPaysShells) {
    ExpeditionScene scene;
    scene.Start(HYDRA, 2);
    EntityController* hydra = scene.Foe();
    ASSERT_NE(hydra, nullptr);
    EXPECT_EQ(hydra->typeShip, TypeShip::ExpeditionHydra);
    // Saved level 1 gives the 100 hit points, although level 2 is played and pays 20 in the end.
    EXPECT_EQ(hydra->hpController->HP(), BigInteger(100));
    EXPECT_TRUE(hydra->isInvincible);
    EXPECT_FALSE(scene.group->isCountingBossTime);
    EXPECT_FLOAT_EQ(scene.group->bossTime, 60);
    // Eight seconds of entrance plus five frames of slack. Invincibility ends and the countdown
    // begins with the end of the entrance, not with the spawn.
    scene.Step(60 * 8 + 5);
    EXPECT_FALSE(hydra->isInvincible);
    EXPECT_TRUE(scene.group->isCountingBossTime);
    EXPECT_NEAR(hydra->transform().position().y, 5, 1e-3);

    LevelScene::Kill(hydra);
    scene.StepUntil([&] { return !scene.waves->isExpedition; }, 2);
    ASSERT_EQ(scene.events->Count(EventName::GAMEPLAY_EXPEDITION_WIN), 1);
    EXPECT_EQ(scene.Reward()->type, RewardType::Shell);
    EXPECT_EQ(scene.Reward()->amount, BigInteger(20));
    EXPECT_EQ(scene.Save().hydraAssaultLevel, 2);
    const BigInteger shells = _BaseBehaviour::accessoriesData()->shell;
    scene.Reward()->OnClickClaim();
    EXPECT_EQ(_BaseBehaviour::accessoriesData()->shell - shells, BigInteger(20));
}

TEST(Expedition, TheSiegeBaseMovesUpALevelInsteadOfSinking) {
    ExpeditionScene scene;
    scene.Start(SIEGE, 3);
    BaseSiegeController* base = scene.Traits()->baseSiege.get();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->node()->parent(), scene.group->baseSiegeGroup.get());
    EXPECT_EQ(scene.waves->expeditionLevel, 1) << "the siege always starts at level 1";
    ASSERT_EQ(base->Guns().size(), 2u);
    EntityController* gun = base->Guns()[0];
    EntityController* other = base->Guns()[1];
    EXPECT_EQ(scene.LiveEnemies(), base->Guns());
    EXPECT_EQ(gun->hpController->HP(), BigInteger(100));
    EXPECT_TRUE(scene.group->isCountingBossTime);

    // The gun has 100, so 50 of the 150 are left over and carry into the next row: 200 - 50 = 150.
    // The other gun gets the full 200, as the leftover counts only for the gun that was hit.
    gun->Hit(*Physic(150));
    EXPECT_EQ(scene.waves->expeditionLevel, 2);
    EXPECT_EQ(gun->hpController->HP(), BigInteger(200));
    EXPECT_EQ(gun->hpController->CurrentHP(), BigInteger(150));
    EXPECT_EQ(other->hpController->CurrentHP(), BigInteger(200));
    EXPECT_EQ(scene.LiveEnemies().size(), 2u) << "a siege gun never leaves the fight by its hit points";

    // A second run-out: the die handling is still bound.
    gun->Hit(*Physic(150));
    EXPECT_EQ(scene.waves->expeditionLevel, 3);
    // The gun stood at 150, so this hit brings it exactly to zero. Nothing carries over and level
    // 3 begins with its full 300.
    EXPECT_EQ(gun->hpController->CurrentHP(), BigInteger(300));
    EXPECT_TRUE(scene.waves->isExpedition);

    // Past the last row nothing is left to siege: won with the last row completed, once.
    scene.Save().baseSiegeLevel = 1;
    // 1000 is far more than the 300 of the last row. There is no fourth row to move to, so this
    // one hit ends the siege as a win at level 3.
    gun->Hit(*Physic(1000));
    EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_EXPEDITION_WIN), 1);
    EXPECT_EQ(scene.Reward()->type, RewardType::TraitPoint);
    EXPECT_EQ(scene.Reward()->amount, BigInteger(30));
    EXPECT_EQ(scene.Save().baseSiegeLevel, 3);
    // The handle to the base is empty after the win, so the raw pointers `base`, `gun` and `other`
    // are not read from here on.
    EXPECT_FALSE(scene.Traits()->baseSiege);
    EXPECT_FALSE(scene.waves->isExpedition);
    // Gives the world one more frame in which a second win event could be raised.
    scene.Step();
    EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_EXPEDITION_WIN), 1);

    const BigInteger points = Pool::Get<TraitSaveData>()->point;
    scene.Reward()->OnClickClaim();
    EXPECT_EQ(Pool::Get<TraitSaveData>()->point - points, BigInteger(30));
}

TEST(Expedition, TheSiegeEndsAsWonByTimeAndItsRecordNeverGoesDown) {
    struct Case {
        int32_t saved;
        int32_t hits;  // rows of the table the guns absorb before the time runs out
        int64_t reward;
        int32_t record;
    };
    // No level completed pays the built-in 1.
    for (const Case& c : {Case{1, 0, 1, 1}, Case{2, 0, 1, 2}, Case{1, 2, 20, 2}, Case{3, 1, 10, 3}}) {
        SCOPED_TRACE(testing::Message() << "saved " << c.saved << ", rows " << c.hits);
        ExpeditionScene scene;
        scene.Save().baseSiegeLevel = c.saved;
        scene.Start(SIEGE, 1);
        EntityController* gun = scene.Traits()->baseSiege->Guns()[0];
        // Each hit matches its row exactly, 100 and then 200, so no leftover blurs the count. Two
        // hits leave the siege at level 3 with two rows completed: the reward is 20, and the
        // record is the larger of 2 and the saved level.
        for (int32_t row = 1; row <= c.hits; ++row) gun->Hit(*Physic(100 * row));
        EXPECT_EQ(scene.waves->expeditionLevel, c.hits + 1);
        scene.StepUntil([&] { return !scene.waves->isExpedition; }, 45);
        ASSERT_EQ(scene.events->Count(EventName::GAMEPLAY_EXPEDITION_WIN), 1);
        EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_LEVEL_LOSE), 0);
        EXPECT_EQ(scene.Reward()->amount, BigInteger(c.reward));
        EXPECT_EQ(scene.Save().baseSiegeLevel, c.record);
        EXPECT_FALSE(scene.Traits()->baseSiege);
    }
}

TEST(Expedition, TheSeaHoldsStillOnceTheHydraOrTheSiegeBaseStands) {
    struct Case {
        int32_t id;
        double standsAfter;  // game seconds from the first wave: the hydra's entrance, the base's slide
    };
    for (const Case& c : {Case{HYDRA, 8}, Case{SIEGE, 10}}) {
        SCOPED_TRACE(c.id);
        ExpeditionScene scene;
        engine::Node* background = scene.group->node()->AddChild("Background");
        auto* anim = background->AddComponent<BackgroundAnim>();
        anim->bgHolder = background;
        auto* grid = background->AddChild("Grid")->AddComponent<ScrollBackground>();
        grid->image = grid->node()->AddComponent<engine::RawImage>();
        grid->y = 0.1f;
        anim->gridAnim = grid;
        scene.group->bgAnim = anim;
        // Reads the scroll position from the image itself, so equal readings a second apart mean
        // that the background stood still.
        const auto offset = [&] { return grid->image->uvRect.y; };

        scene.Start(c.id, 1);
        // Stops one second short of the standstill. For the hydra the readings fall at 7, 7.5, 8.5
        // and 9.5 s: the offset must grow between the first two and stay exactly equal between the
        // last two.
        scene.Step(60 * static_cast<int>(c.standsAfter - 1));
        const float sliding = offset();
        scene.Step(30);
        EXPECT_GT(offset(), sliding) << "still scrolling while it comes in";
        scene.Step(60);
        const float standing = offset();
        scene.Step(60);
        EXPECT_EQ(offset(), standing);
        scene.Panel()->OnClickQuit();
        scene.Step(30);
        EXPECT_GT(offset(), standing) << "scrolling again after the expedition";
    }
}

TEST(Expedition, TheBossBarWaitsTheIntroTimeOfItsExpedition) {
    struct Case {
        int32_t id;
        float intro;  // game seconds the bar waits before its half-second slide
    };
    for (const Case& c : {Case{BOSS, 2.5f}, Case{CRYSTAL, 2.5f}, Case{SIEGE, 2.5f}, Case{HYDRA, 7.0f}}) {
        SCOPED_TRACE(c.id);
        ExpeditionScene scene;
        ScreenInGame* hud = scene.ui->ScreenInGame();
        auto* bar = hud->node()->AddChild("BossHp")->AddComponent<BossHp>();
        hud->bossHp = bar;
        // Read before the expedition starts, as the place the bar has to return to after its
        // slide.
        const engine::Vector3 rest = bar->hpPos;
        scene.waves->StartExpedition(c.id, 1);
        // Checks 0.1 s before the wait ends and 0.1 s after the slide should be done. With 2.5 s
        // that is about 144 frames, then 0.7 s more. The cast may drop a frame, which the margins
        // absorb.
        scene.Step(static_cast<int>((c.intro - 0.1f) * 60));
        EXPECT_FLOAT_EQ(bar->transform().position().x, rest.x - BossHp::SLIDE_FROM) << "still waiting";
        scene.Step(static_cast<int>((0.1f + BossHp::SLIDE_SECONDS + 0.1f) * 60));
        EXPECT_EQ(bar->transform().position(), rest);
    }
}

TEST(Expedition, ASiegePartWithTheDieHookThatSinksRestartsTheSiegeAtLevelOne) {
    ExpeditionScene scene;
    scene.Traits()->baseSiegePrefab = "SiegeWithTower";
    scene.Start(SIEGE, 1);
    BaseSiegeController* base = scene.Traits()->baseSiege.get();
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(base->Guns().size(), 2u);
    EntityController* gun = base->Guns()[0];
    // Moves the siege up to level 2 first; without that, a restart at level 1 would look the same
    // as no restart.
    gun->Hit(*Physic(150));
    ASSERT_EQ(scene.waves->expeditionLevel, 2);
    ASSERT_EQ(gun->hpController->HP(), BigInteger(200));

    const int32_t wavesBefore = scene.events->Count(EventName::WAVE_START);
    // The restart comes one frame after the death, so the count must be unchanged right after this
    // call and one higher after the next step.
    LevelScene::Kill(base->Guns()[1]);
    EXPECT_EQ(scene.events->Count(EventName::WAVE_START), wavesBefore) << "not in the frame of the death";
    EXPECT_EQ(scene.waves->expeditionLevel, 2);
    scene.Step();
    ASSERT_EQ(scene.events->Count(EventName::WAVE_START), wavesBefore + 1);
    const RaisedEvent* wave = scene.events->Last(EventName::WAVE_START);
    EXPECT_EQ(wave->param.p0.GetInt(), SIEGE);
    EXPECT_EQ(scene.waves->expeditionLevel, 1);
    // The base stands where it was, its guns back at level 1.
    EXPECT_EQ(scene.Traits()->baseSiege.get(), base);
    EXPECT_EQ(gun->hpController->HP(), BigInteger(100));
    EXPECT_EQ(gun->hpController->CurrentHP(), BigInteger(100));
    EXPECT_TRUE(scene.waves->isExpedition);
}

TEST(Expedition, TheSiegeBaseOwnsItsGuns) {
    ExpeditionScene scene;
    scene.Start(SIEGE, 1);
    BaseSiegeController* base = scene.Traits()->baseSiege.get();
    ASSERT_EQ(scene.LiveEnemies().size(), 2u);
    // A second build while the base stands resets its guns where it is.
    EntityController* gun = base->Guns()[0];
    // Well below the gun's full 100, so the second build has something visible to reset.
    gun->hpController->SetCurrentHP(30);
    const engine::Vector3 at = base->transform().position();
    const engine::ParticleSystem* levelUp = base->effects.front().get();
    EXPECT_EQ(levelUp->playCount(), 0) << "a new base plays nothing";
    // Calling this while a base stands must reuse it: same object, same position even in the
    // middle of its slide, and still two guns rather than four in the wave.
    scene.Traits()->CreateBaseSiege();
    EXPECT_EQ(levelUp->playCount(), 1) << "the second build plays the base's effects";
    EXPECT_EQ(scene.Traits()->baseSiege.get(), base);
    EXPECT_EQ(gun->hpController->CurrentHP(), gun->hpController->HP());
    EXPECT_EQ(base->transform().position(), at);
    EXPECT_EQ(scene.LiveEnemies().size(), 2u);

    // Destroyed during its slide: the slide stops and its guns leave the wave with it.
    const engine::Ref<EntityController> gunHandle(gun);
    scene.Traits()->DestroyBaseSiege();
    // The guns have left the wave by the time DestroyBaseSiege returns; whether they are gone
    // themselves is checked a frame later.
    EXPECT_TRUE(scene.waves->enemies.empty());
    EXPECT_FALSE(scene.Traits()->baseSiege);
    scene.Step();
    EXPECT_FALSE(gunHandle.alive());
}

namespace {

/// A lone hydra of 300 hit points, started.
struct HydraFixture {
    HydraFixture() {
        world.logSinks().SetStderr(false);
        world.LoadScene([&](engine::World& w) {
            engine::Node* root = w.CreateNode("Hydra");
            entity = AddEntity(*root, TypeShip::ExpeditionHydra);
            hydra = root->AddComponent<HydraController>();
            root->AddComponent<HydraEffectDamageHP>()->hydra = hydra;
        });
        // The components get one frame to start before the hit points are set, so the hydra begins
        // the test with all 300.
        world.Step(1.0 / 60);
        auto record = std::make_shared<EntityInfo>();
        record->HP = 300;
        entity->SetInfo(record);
    }
    HPBar& Bar() { return *entity->hpController; }

    engine::World world;
    EntityController* entity = nullptr;
    HydraController* hydra = nullptr;
};

}  // namespace

TEST(Hydra, AHitIsCappedAtAThirdAndEachHeadLostOpensAnInvincibleWindow) {
    HydraFixture f;
    // Twice its hit points deal (300 + 3) / 3 = 101 and cost one head.
    f.entity->Hit(*Physic(600));
    // The point above a plain third matters here: 300 - 101 = 199 lies below the two-thirds mark
    // of 200, while a loss of exactly 100 would stop on it.
    EXPECT_EQ(f.Bar().CurrentHP(), BigInteger(199));
    EXPECT_EQ(f.hydra->numHead, 2);
    EXPECT_TRUE(f.entity->isInvincible);
    f.entity->Hit(*Physic(50));
    EXPECT_EQ(f.Bar().CurrentHP(), BigInteger(199)) << "invincible";
    // The two steps, 1.0 s and then 0.2 s, fall on either side of the 1.1 s window, so both a
    // window that is too short and one that is too long would fail.
    f.world.Step(1.0);
    EXPECT_TRUE(f.entity->isInvincible);
    f.world.Step(0.2);
    EXPECT_FALSE(f.entity->isInvincible) << "1.1 s of real time";
    // Within the cap a hit is untouched, and no head goes while above the next third.
    f.entity->Hit(*Physic(50));
    EXPECT_EQ(f.Bar().CurrentHP(), BigInteger(149));
    EXPECT_EQ(f.hydra->numHead, 2);
    EXPECT_FALSE(f.entity->isInvincible);
}

TEST(Hydra, CrossingTwoThirdsInOneHitCostsOneHeadNowAndTheOtherAtTheNextHit) {
    HydraFixture f;
    // The cap applies before critical parts: 70 tripled takes 210.
    auto critical = Physic(70);
    // A rate of 100 makes the hit critical for certain. The 70 is under the cap of 101 and passes
    // whole, then triples: 300 - 210 = 90, below both 200 and 100.
    critical->critRate = 100;
    critical->critDamage = 300;
    f.entity->Hit(*critical);
    EXPECT_EQ(f.Bar().CurrentHP(), BigInteger(90));
    EXPECT_EQ(f.hydra->numHead, 2);
    // Waits out the invincible window of the first head; otherwise the next hit would do nothing.
    f.world.Step(1.2);
    // One point is enough: the hydra is already below the last third, and the overdue head is
    // settled at whatever hit lands next.
    f.entity->Hit(*Physic(1));
    EXPECT_EQ(f.hydra->numHead, 1);
    EXPECT_TRUE(f.entity->isInvincible);
    // No head below one.
    f.world.Step(1.2);
    f.entity->Hit(*Physic(1));
    EXPECT_EQ(f.hydra->numHead, 1);
    // With no head lost, no new window opens, so the last head can be hit without a break.
    EXPECT_FALSE(f.entity->isInvincible);
}
