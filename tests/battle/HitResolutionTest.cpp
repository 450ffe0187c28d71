/*
 * Checks what a hit does to the struck entity, its attacker and the wave by running
 * EntityController inside a BattleScene. A typical test adds entities, steps the scene so they
 * start, passes a RealDamge to Hit and reads back hit points, totalDamageGet and the recorded
 * events. Where order matters, the hook components and the event recorder write into one shared
 * Journal, so a single list shows the sequence of calls. Later tests take entities through death,
 * reset, pooling, stat loading and stun. The registry EntityController::entities() is static, so
 * checks on its size also rely on earlier scenes having left nothing in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/IAddCurrency.h"
#include "battle/IAddExp.h"
#include "battle/ICritDamage.h"
#include "battle/IEffectDamage.h"
#include "battle/IFollowHP.h"
#include "battle/ILastHit.h"
#include "battle/IOnBlockDamge.h"
#include "battle/IOnDie.h"
#include "battle/IOnEnemyDie.h"
#include "battle/IOnStats.h"
#include "battle/IOnUpLevel.h"
#include "battle/ITextDamageEffect.h"
#include "battle/MoveController.h"
#include "battle/RealDamge.h"
#include "battle/ShootController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Rng.h"
#include "engine/Templates.h"
#include "engine/TextMesh.h"
#include "modes/ExpeditionsConfig.h"
#include "state/BattleSaveData.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "support/BattleScene.h"

#include "support/LogCapture.h"

using Drovik::BigInteger;
using Drovik::EventName;

namespace {

// Every hook a struck entity can carry, writing its calls into a journal.
struct TargetHooks : engine::Component,
                     IEffectDamage,
                     IOnBlockDamge,
                     IFollowHP,
                     IOnDie,
                     IAddCurrency,
                     IAddExp,
                     IOnEnemyDie {
    // Borrowed from the test body and used without a null check, so it has to be set before the
    // first hit, death or spawn that reaches these hooks.
    Journal* j = nullptr;
    BigInteger extra;    // effect damage added to every hit
    BigInteger blocked;  // taken off every hit's total
    // Runs inside OnDie, after "die" is journalled, which lets a test act on the entity while its
    // death is still in progress. Left empty, it is skipped.
    std::function<void()> onDie;

    BigInteger EffectDamage(const RealDamge&) override {
        j->push_back("effect");
        return extra;
    }
    // Gets the total with effect damage already added, and the value it returns is what goes on to
    // the damage text and the bar. With blocked at 10, a total of 170 goes on as 160.
    BigInteger OnBlockDamge(const BigInteger& damge) override {
        j->push_back("block:" + damge.ToString());
        return damge - blocked;
    }
    void OnFollowHP(const BigInteger& current, const BigInteger& max) override {
        j->push_back("follow:" + current.ToString() + "/" + max.ToString());
    }
    void OnDie() override {
        j->push_back("die");
        if (onDie) onDie();
    }
    void AddGold() override { j->push_back("gold"); }
    void AddGem() override { j->push_back("gem"); }
    void AddCrystal() override { j->push_back("crystal"); }
    void AddExp() override { j->push_back("exp"); }
    void QuestUpdate() override { j->push_back("quest"); }
};

// The attacker's hooks that travel in the damage record.
struct AttackerHooks : engine::Component, ILastHit, ICritDamage, ITextDamageEffect {
    // Borrowed like the target's journal. It must be set before a hit carries this component in
    // lastHits, critDamages or textDamgeEffect.
    Journal* j = nullptr;
    void LastHit(engine::Node* target) override { j->push_back("lasthit:" + target->name()); }
    void critDamage(engine::Node* target) override { j->push_back("crit:" + target->name()); }
    void PlayTextEffect(const BigInteger& damage, engine::Vector3) override { j->push_back("text:" + damage.ToString()); }
};

// Both critical arguments are percentages: a critRate of 100 makes each part critical, and a
// critDamage of 150 turns 60 into 90. The default rate of 0 rules criticals out because the rolls
// start at 1.
RealDamge Damage3(int physic, int magic, int pure, float critRate = 0, float critDamage = 0) {
    RealDamge d;
    d.physicDamage = physic;
    d.magicDamage = magic;
    d.pureDamage = pure;
    d.critRate = critRate;
    d.critDamage = critDamage;
    return d;
}

BigInteger HPOf(EntityController* e) { return e->hpController->CurrentHP(); }

}  // namespace

// ---------------------------------------------------------------- the pipeline

TEST(HitPipeline, RunsEveryStepInOrderAndAKillPaysGoldAndGemsButNoCrystals) {
    Journal j;
    BattleScene scene;
    // The event recorder shares the hooks' journal, so events such as DAILY_QUEST_UPDATE show
    // their place between the hook calls.
    scene.events->journal = &j;
    EntityController* enemy = scene.AddEntity("Enemy", TypeShip::Enemy, "Enemy", {0, 5, 0}, 100);
    // The hooks sit on a child node here, which also shows that the entity looks for them below
    // its own node.
    auto* hooks = enemy->node()->AddChild("Hooks")->AddComponent<TargetHooks>();
    hooks->j = &j;
    hooks->extra = 5;
    hooks->blocked = 10;
    enemy->onEntityDie = [&](EntityController* e) { j.push_back(e == enemy ? "onEntityDie" : "wrong entity"); };
    // The kill has to take this only entry out of the list before the new-wave event can follow,
    // so without it the journal would lack the step being tested.
    scene.waves->enemies.emplace_back(enemy);

    EntityController* owner = scene.AddEntity("Ship", TypeShip::MergeShip, "MergeShip", {0, 0, 0}, 1000);
    owner->Info()->lifeSteal = 1.9f;  // whole part 1
    // Starts well below the maximum of 1000 so that the whole heal stays visible: 500 + 170 × 1 =
    // 670. A full bar would swallow it.
    owner->hpController->SetCurHP(500);
    auto* attacker = owner->node()->AddComponent<AttackerHooks>();
    attacker->j = &j;
    // Starts the components. An entity binds its bar when it starts, so hits come after this step.
    scene.Step();

    // The parts add up to 165, the target's effect damage makes it 170, and the block leaves 160,
    // more than the enemy's 100 hit points.
    RealDamge damage = Damage3(60, 30, 20, 100, 150);  // every part critical: 90 + 45 + 30
    damage.own = owner;
    damage.lastHits.emplace_back(attacker);
    damage.critDamages.emplace_back(attacker);
    damage.textDamgeEffect = attacker;
    enemy->Hit(damage);

    // The three "crit" entries are one call per part. The last-hit hook is called before the block
    // is taken off, death and its rewards come before the damage text, and the follow hook closes
    // the list with the emptied bar. A change that reorders any of these steps shows up here as a
    // different list.
    EXPECT_EQ(j, (Journal{"crit:Enemy", "crit:Enemy", "crit:Enemy", "effect", "lasthit:Enemy", "block:170", "die", "gold",
                          "gem", "exp", "quest", "onEntityDie", "DAILY_QUEST_UPDATE", "GamePlay.NEW_WAVE", "text:160",
                          "follow:0/100"}));
    EXPECT_EQ(enemy->totalDamageGet, 170) << "counted before blocks";
    EXPECT_EQ(HPOf(owner), 670) << "life steal heals by the total after effect damage, before blocks";
    EXPECT_TRUE(scene.waves->enemies.empty());
    for (const auto& e : EntityController::entities()) EXPECT_NE(e.get(), enemy);
    EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_CHECKLOSE), 0) << "only the main ship's hits check the loss";
    EXPECT_EQ(scene.events->Count(EventName::DMG_EFFECT), 0) << "the text hook replaces the default number";
}

TEST(HitPipeline, TheDefaultDamageNumberCarriesPositionSuffixTextAndCriticalFlag) {
    BattleScene scene;
    EntityController* boss = scene.AddEntity("Boss", TypeShip::Boss, "Enemy", {1, 2, 0}, BigInteger(10000000));
    scene.Step();
    // The critical makes 1500 × 200 / 100 = 3000, which the number shows as "3A" because the
    // suffix A stands for thousands. The boss has far more hit points than that, so no death
    // events mix in.
    boss->Hit(Damage3(1500, 0, 0, 100, 200));

    const auto* number = scene.events->Last(EventName::DMG_EFFECT);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->param.sender.GetComponent<EntityController>(), boss);
    EXPECT_EQ(number->param.p0.Get<engine::Vector3>({}), (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(number->param.p1.Get<std::string>(""), "3A");
    EXPECT_TRUE(number->param.p2.Get<bool>(false));
}

TEST(HitPipeline, TheMainShipChecksTheLossOnEveryHitThatIsNotDodgedEvenOfZero) {
    BattleScene scene;
    EntityController* ship = scene.AddEntity("MainShip", TypeShip::MainShip, "Player", {0, 0, 0}, 100);
    scene.Step();

    // A hit of 0 that is not dodged still runs to the end: it draws a number and asks for the loss
    // check.
    ship->Hit(Damage3(0, 0, 0));
    EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_CHECKLOSE), 1);
    EXPECT_EQ(scene.events->Count(EventName::DMG_EFFECT), 1);

    // Dodge rolls lie between 1 and 100 and succeed when they are at or below this value, so 100
    // dodges every hit. The counts below therefore have to stay where the first hit left them.
    ship->Info()->dodge = 100;
    ship->Hit(Damage3(50, 0, 0));
    EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_CHECKLOSE), 1) << "a dodged hit raises nothing";
    EXPECT_EQ(scene.events->Count(EventName::DMG_EFFECT), 1);
    EXPECT_EQ(HPOf(ship), 100);
    EXPECT_EQ(ship->totalDamageGet, 0);
}

TEST(HitPipeline, InvincibleAndDodgingEntitiesTakeNothingAndADodgeBelowOneNeverDodges) {
    BattleScene scene;
    EntityController* enemy = scene.AddEntity("Enemy", TypeShip::Enemy, "Enemy", {0, 0, 0}, 100000);
    EntityController* owner = scene.AddEntity("Ship", TypeShip::MergeShip, "MergeShip", {0, 0, 0}, 1000);
    // With a reflect of 1 each hit of 1 that landed would cost the owner 1 point, so an owner
    // still at 1000 proves that the ignored hits stopped before the reflection.
    owner->Info()->reflect = 1;
    scene.Step();
    RealDamge damage = Damage3(1, 0, 0);
    damage.own = owner;

    enemy->isInvincible = true;
    enemy->Hit(damage);
    enemy->isInvincible = false;
    enemy->Info()->dodge = 100;
    enemy->Hit(damage);
    EXPECT_EQ(HPOf(enemy), 100000);
    EXPECT_EQ(HPOf(owner), 1000) << "nothing reflects off an ignored hit";

    // The lowest possible roll is 1, so 0.99 is out of reach. All 200 hits land for 1 point each,
    // and a single dodge would leave the enemy above 99800.
    enemy->Info()->dodge = 0.99f;
    for (int i = 0; i < 200; ++i) enemy->Hit(damage);
    EXPECT_EQ(HPOf(enemy), 100000 - 200);
}

// One row of the resistance table. The hit is always 60 physic, 30 magic and 10 pure, and
// expectedTotal is what remains after both cuts. The pure part has no resistance, so its 10 is in
// every total.
struct ResistanceCase {
    float armor, magicResistance;
    int expectedTotal;
};

class HitResistance : public ::testing::TestWithParam<ResistanceCase> {};

// The rows fit a factor of 100 / (100 + resistance) cut to a whole number before it multiplies the
// part. At armor 50 that is 100 / 150, so 0, and only 30 + 10 = 40 is left. At armor -50 it is 100
// / 50 = 2, giving 120 + 30 + 10 = 160.
TEST_P(HitResistance, CutsEachPartByTheWholePartOfItsFactor) {
    const ResistanceCase c = GetParam();
    BattleScene scene;
    EntityController* enemy = scene.AddEntity("Enemy", TypeShip::Enemy, "Enemy", {0, 0, 0}, 1000);
    enemy->Info()->armor = c.armor;
    enemy->Info()->magicResistance = c.magicResistance;
    scene.Step();
    enemy->Hit(Damage3(60, 30, 10));
    EXPECT_EQ(enemy->totalDamageGet, c.expectedTotal);
}

INSTANTIATE_TEST_SUITE_P(Factors, HitResistance,
                         ::testing::Values(ResistanceCase{0, 0, 100},     // factors of 1
                                           ResistanceCase{50, 0, 40},     // physic cut to 0
                                           ResistanceCase{0.5f, 0, 40},   // any positive value does
                                           ResistanceCase{0, 50, 70},     // magic cut to 0
                                           ResistanceCase{-50, 0, 160}));  // 100 / 50 doubles it

TEST(HitCritical, MultipliesByTheWholePartOfCritDamageThenDividesBy100) {
    BattleScene scene;
    EntityController* enemy = scene.AddEntity("Enemy", TypeShip::Enemy, "Enemy", {0, 0, 0}, 1000);
    scene.Step();
    // The numbers tell the possible orders apart. Dropping the fraction first gives 101 × 150 =
    // 15150 and then 151. Keeping 150.9 would give 152, and dividing 150 by 100 before multiplying
    // would give 101.
    enemy->Hit(Damage3(101, 0, 0, 100, 150.9f));
    EXPECT_EQ(enemy->totalDamageGet, 151) << "101 × 150 / 100";
}

// The rolls come from the world's generator, one for the dodge and then one per part (pure
// too, even at 0): a generator seeded alike predicts every hit. The number is critical only
// when a part that carried damage rolled critical.
TEST(HitCritical, SeededRollsDecideEachPartAndOnlyADamagingPartMarksTheNumber) {
    constexpr uint32_t SEED = 12345;
    BattleScene scene(SEED);
    // Sixty hits of at most 200 take 12000 points, so the enemy outlives the loop and no death
    // event disturbs the event counts.
    EntityController* enemy = scene.AddEntity("Enemy", TypeShip::Enemy, "Enemy", {0, 0, 0}, BigInteger(1) * 1000000);
    enemy->Info()->dodge = 20;
    scene.Step();
    // Puts the world's generator back to the start of the seed's sequence, whatever setup and the
    // first step drew from it, so that it runs level with predict.
    scene.world.random().InitState(SEED);
    engine::Rng predict(SEED);

    int dodged = 0, emptyPartCriticalOnly = 0;
    for (int i = 0; i < 60; ++i) {
        // A dodged hit raises no event, so an unchanged count is how the loop recognises one from
        // outside.
        const size_t numbersBefore = scene.events->events.size();
        enemy->Hit(Damage3(100, 0, 0, 50, 200));
        // The draws below must copy those in Hit in number and order. One draw more or less would
        // shift every later prediction, not just the current hit. This is also why the dodge
        // branch continues without rolling for the parts: a dodged hit ends before they are
        // rolled.
        const bool dodge = predict.Range(1.0f, 100.0f) <= 20;
        if (dodge) {
            ++dodged;
            EXPECT_EQ(scene.events->events.size(), numbersBefore) << "hit " << i;
            continue;
        }
        const bool physicCrit = predict.Range(1.0f, 100.0f) <= 50;
        const bool magicCrit = predict.Range(1.0f, 100.0f) <= 50;
        const bool pureCrit = predict.Range(1.0f, 100.0f) <= 50;
        // Counts the hits in which only the magic or pure part, both 0 here, rolled critical.
        // Those are the ones where the number must still read "100" and carry no critical flag.
        if (!physicCrit && (magicCrit || pureCrit)) ++emptyPartCriticalOnly;
        const auto* number = scene.events->Last(EventName::DMG_EFFECT);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->param.p1.Get<std::string>(""), physicCrit ? "200" : "100") << "hit " << i;
        EXPECT_EQ(number->param.p2.Get<bool>(true), physicCrit) << "hit " << i;
    }
    // These two checks keep the test from passing on a sequence that never reaches the branches it
    // is about.
    EXPECT_GT(dodged, 0);
    EXPECT_GT(emptyPartCriticalOnly, 0) << "the sequence should show an empty part's critical roll";
}

// ---------------------------------------------------------------- attacker side

TEST(HitOwner, ReflectsTheRawAmountsAndStealsFromTheTotalByItsOwnWholeParts) {
    BattleScene scene;
    EntityController* enemy = scene.AddEntity("Enemy", TypeShip::Enemy, "Enemy", {0, 0, 0}, 1000);
    enemy->Info()->armor = 50;     // physic part cut to 0
    enemy->Info()->reflect = 100;  // the target's own value plays no part
    EntityController* owner = scene.AddEntity("Ship", TypeShip::MergeShip, "MergeShip", {0, 0, 0}, 1000);
    owner->Info()->reflect = 2.7f;
    owner->Info()->lifeSteal = 3;
    scene.Step();

    RealDamge damage = Damage3(60, 30, 10);
    damage.own = owner;
    enemy->Hit(damage);
    EXPECT_EQ(enemy->totalDamageGet, 40);
    // The raw 60 + 30 + 10 is reflected twice for 200, and the 40 that got past the armor is
    // stolen three times for 120, leaving 920. The order matters as well: healing the full owner
    // first would be lost to the cap at 1000 and end at 800.
    EXPECT_EQ(HPOf(owner), 1000 - 100 * 2 + 40 * 3);
}

TEST(HitOwner, AGoneOwnerIsSkippedAndAnEntityWithoutBarStillCountsTheHit) {
    Journal j;
    BattleScene scene;
    // The last argument leaves out the HP bar.
    EntityController* noBar = scene.AddEntity("Drone", TypeShip::Enemy, "Enemy", {0, 0, 0}, 100, false);
    EntityController* owner = scene.AddEntity("Ship", TypeShip::MergeShip, "MergeShip", {0, 0, 0}, 1000);
    auto* attacker = owner->node()->AddComponent<AttackerHooks>();
    attacker->j = &j;
    scene.Step();

    RealDamge damage = Damage3(500, 0, 0);
    damage.own = owner;
    damage.lastHits.emplace_back(attacker);
    // The attacker hook sits on the owner's node and goes with it, so own and the lastHits entry
    // both refer to something destroyed by the time Hit reads the record.
    scene.world.Destroy(owner->node());
    noBar->Hit(damage);
    EXPECT_EQ(noBar->totalDamageGet, 500);
    EXPECT_TRUE(j.empty()) << "no last-hit check without a bar";
    EXPECT_EQ(scene.events->Count(EventName::DMG_EFFECT), 0);
}

TEST(HitRecord, OneRecordDeliveredToSeveralTargetsNeverCompounds) {
    BattleScene scene;
    Journal j;
    EntityController* first = scene.AddEntity("A", TypeShip::Enemy, "Enemy", {0, 0, 0}, 10000);
    auto* hooks = first->node()->AddComponent<TargetHooks>();
    hooks->j = &j;
    hooks->extra = 500;
    EntityController* second = scene.AddEntity("B", TypeShip::Enemy, "Enemy", {0, 0, 0}, 10000);
    scene.Step();

    // One const record serves both targets, so criticals have to be worked out on values local to
    // each hit. The parts become 300 + 60 + 9 = 369. If the first hit wrote them back, the second
    // would triple them again to 1107.
    const RealDamge damage = Damage3(100, 20, 3, 100, 300);
    first->Hit(damage);
    second->Hit(damage);
    // The 500 from the first target's own effect hook is added to its total only and does not
    // reach the second target through the record.
    EXPECT_EQ(first->totalDamageGet, 369 + 500);
    EXPECT_EQ(second->totalDamageGet, 369);
    EXPECT_EQ(damage.physicDamage, 100);
    EXPECT_EQ(damage.magicDamage, 20);
    EXPECT_EQ(damage.pureDamage, 3);
}

// ---------------------------------------------------------------- death

TEST(EntityDeath, HappensOnceEvenWhenHitDuringItUntilResetRebindsIt) {
    Journal j;
    BattleScene scene;
    EntityController* enemy = scene.AddEntity("Enemy", TypeShip::Enemy, "Enemy", {0, 0, 0}, 100);
    auto* hooks = enemy->node()->AddComponent<TargetHooks>();
    hooks->j = &j;
    // Strikes the enemy again from inside its own death. If the entity were not marked dead before
    // its hooks run, this would start the death over and call itself without end.
    hooks->onDie = [&] { enemy->Hit(Damage3(5, 0, 0)); };
    scene.Step();

    enemy->Hit(Damage3(100, 0, 0));
    enemy->Hit(Damage3(100, 0, 0));
    EXPECT_EQ(std::count(j.begin(), j.end(), "die"), 1);
    EXPECT_TRUE(enemy->hpController->isDie());

    // Removed before the next life, so that the second death is caused by the plain hit below
    // alone.
    hooks->onDie = nullptr;
    // Refills the bar from the record, puts the entity back in the registry that its death removed
    // it from, and lets it die again.
    enemy->ResetEntity();
    EXPECT_EQ(HPOf(enemy), 100);
    ASSERT_EQ(EntityController::entities().size(), 1u);
    enemy->ResetEntity();
    EXPECT_EQ(EntityController::entities().size(), 1u) << "no duplicate when already registered";
    enemy->Hit(Damage3(100, 0, 0));
    EXPECT_EQ(std::count(j.begin(), j.end(), "die"), 2);
}

TEST(EntityDeath, ARecordOfZeroHitPointsDiesAsSoonAsItIsAssigned) {
    Journal j;
    BattleScene scene;
    EntityController* enemy = scene.AddEntity("Enemy", TypeShip::Enemy, "Enemy", {0, 0, 0}, 100);
    enemy->node()->AddComponent<TargetHooks>()->j = &j;
    scene.Step();
    // A fresh record has 0 hit points. Assigning it sets the bar to 0, and the whole death
    // sequence runs without any Hit. The expected list holds no event names because the scene's
    // recorder was not given this journal.
    enemy->SetInfo(std::make_shared<EntityInfo>());
    EXPECT_EQ(j, (Journal{"die", "gold", "gem", "exp", "quest"}));
}

TEST(EntityDeath, TheWaveGoesOnOnlyOnceItsLastEnemyDiesAndNoneAreStillComing) {
    BattleScene scene;
    EntityController* a = scene.AddEntity("A", TypeShip::Enemy, "Enemy", {0, 0, 0}, 10);
    EntityController* b = scene.AddEntity("B", TypeShip::Enemy, "Enemy", {0, 0, 0}, 10);
    // Both enemies are listed by hand, since adding an entity to the scene does not by itself make
    // it part of the wave.
    scene.waves->enemies = {a, b};
    // The first death comes while one enemy is left and more are still to spawn, so there are two
    // reasons to hold the new wave back. Both are gone by the time b dies.
    scene.waves->isSpawningWave = true;
    scene.Step();

    a->Hit(Damage3(10, 0, 0));
    EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_NEW_WAVE), 0);
    scene.waves->isSpawningWave = false;
    b->Hit(Damage3(10, 0, 0));
    EXPECT_EQ(scene.events->Count(EventName::GAMEPLAY_NEW_WAVE), 1);
    const auto* quest = scene.events->Last(EventName::DAILY_QUEST_UPDATE);
    ASSERT_NE(quest, nullptr);
    // Each kill reports a progress of 1 rather than a running total, so the second death still
    // carries 1.
    EXPECT_EQ(quest->param.p0.Get<int32_t>(0), 1);
}

// ---------------------------------------------------------------- stats

TEST(EntityStats, InitialRecordsComeFromTheirTablesByKind) {
    BattleScene scene;
    auto wave = std::make_shared<Drovik::WaveData>();
    // Table values are text with a suffix per factor of a thousand: "1.5A" is 1500 and "2B" is
    // 2000000.
    wave->enemyHp = "1.5A";
    wave->bossHp = "2B";
    scene.waves->waveData = wave;
    auto config = std::make_shared<Drovik::GameConfig>();
    config->dataConfig = std::make_shared<Drovik::DataConfig>();
    config->dataConfig->expeditionConfig = std::make_shared<Drovik::ExpeditionsConfig>();
    auto& table = *config->dataConfig->expeditionConfig;
    table.bossFights.resize(2);
    table.bossFights[0].level = 1;
    table.bossFights[0].hp = "100";
    table.bossFights[1].level = 2;
    table.bossFights[1].hp = "250";
    table.hydraAssaults.resize(1);
    table.hydraAssaults[0].level = 1;
    table.hydraAssaults[0].hp = "7A";
    // InitStats takes no arguments and finds the configuration through the pool, so it has to be
    // stored there before the loop.
    Drovik::Pool::Set(config);
    // Points the gem boss at the row of level 2, so 250 is expected and not the 100 of the first
    // row.
    Drovik::Pool::Get<Drovik::BattleSaveData>()->expeditionSave.bossLevel = 2;
    scene.player->playerInfo->entityInfo->HP = 321;

    struct Case {
        TypeShip type;
        BigInteger expected;
    };
    for (const Case& c : {Case{TypeShip::Enemy, 1500}, Case{TypeShip::Boss, BigInteger(2000000)},
                          Case{TypeShip::ExpeditionGemBoss, 250}, Case{TypeShip::ExpeditionHydra, 7000},
                          Case{TypeShip::MainShip, 321}, Case{TypeShip::MergeShip, 42}}) {
        // Every entity starts with 42, which none of the tables contain. Any other value
        // afterwards must come from InitStats, and the merge ship, which has no table here, keeps
        // its 42.
        EntityController* e = scene.AddEntity("E", c.type, "Enemy", {0, 0, 0}, 42);
        e->InitStats();
        EXPECT_EQ(e->Info()->HP, c.expected) << static_cast<int>(c.type);
        EXPECT_EQ(e->hpController->CurrentHP(), c.expected) << "the bar fills to the record";
        if (c.type == TypeShip::MainShip) {
            // Compares the pointers and not the contents: the main ship uses the player's record
            // itself, so a later change to that record is seen by both.
            EXPECT_EQ(e->Info(), scene.player->playerInfo->entityInfo) << "shared";
        } else if (c.type != TypeShip::MergeShip) {
            EXPECT_EQ(e->Info()->accuracy, 100);
        }
    }
}

TEST(EntityStats, AMissingWaveRowIsLoggedAndTheRecordKept) {
    BattleScene scene;
    LogCapture logs(scene.world);
    EntityController* e = scene.AddEntity("E", TypeShip::Enemy, "Enemy", {0, 0, 0}, 42);
    // No wave data was given to this scene, so the lookup fails. The entity must stay usable with
    // the record it already has.
    e->InitStats();
    EXPECT_EQ(e->Info()->HP, 42);
    EXPECT_EQ(logs.Count(engine::LogKind::Error, "wave row"), 1);
}

TEST(EntityStats, TheMainShipFollowsThePlayersNewRecordHealingOnlyByTheGrowth) {
    BattleScene scene;
    EntityController* ship = scene.AddEntity("MainShip", TypeShip::MainShip, "Player", {0, 0, 0}, 1000);
    scene.Step();
    ship->hpController->SetCurHP(400);
    auto next = std::make_shared<EntityInfo>();
    next->HP = 1500;
    scene.player->playerInfo->entityInfo = next;
    // The maximum grows from 1000 to 1500, and the same 500 is added to the current 400, giving
    // 900. The 600 points missing before are still missing.
    ship->UpdateStats();
    EXPECT_EQ(ship->Info(), next);
    EXPECT_EQ(HPOf(ship), 900);
    EXPECT_EQ(ship->hpController->HP(), 1500);
}

namespace {
// Journals level and stat callbacks. It hangs on a child node in the test, so a call that only
// looked at the entity's own node would miss it.
struct LevelProbe : engine::Component, IOnUpLevel, IOnStats {
    Journal* j = nullptr;
    void OnUpLevel(int32_t level) override { j->push_back("level:" + std::to_string(level)); }
    void OnInitStat() override { j->push_back("init"); }
    void OnUpdateStat() override { j->push_back("update"); }
};
}  // namespace

TEST(EntityStats, LevelAndStatChangesReachEveryHookUnderTheEntity) {
    Journal j;
    BattleScene scene;
    EntityController* e = scene.AddEntity("Ship", TypeShip::MergeShip, "MergeShip", {0, 0, 0}, 10);
    auto* text = e->node()->AddChild("Level")->AddComponent<engine::TextMesh>();
    e->txtLevel = text;
    e->node()->AddChild("Gun")->AddComponent<LevelProbe>()->j = &j;

    e->SetLevel(7);
    // Goes from 7 to 8 and calls the level hook again, so both levels are in the journal while the
    // text shows just the latest.
    e->UpLevel();
    e->InitStats();
    e->UpdateStats();
    EXPECT_EQ(e->Level(), 8);
    EXPECT_EQ(text->text, "8");
    EXPECT_EQ(j, (Journal{"level:7", "level:8", "init", "update"}));
}

TEST(EntityStats, CollisionSidesAreOnePlayerAndOneEnemy) {
    engine::World world;
    engine::Node* player = world.CreateNode("P");
    player->SetTag("Player");
    engine::Node* enemy = world.CreateNode("E");
    enemy->SetTag("Enemy");
    engine::Node* ship = world.CreateNode("M");
    ship->SetTag("MergeShip");
    // The bare nodes have no EntityController, so the tags alone decide. The order of the
    // arguments does not matter, a "MergeShip" tag does not count as the player's side, and a null
    // node is answered with false.
    EXPECT_TRUE(EntityController::isCollide(player, enemy));
    EXPECT_TRUE(EntityController::isCollide(enemy, player));
    EXPECT_FALSE(EntityController::isCollide(player, player));
    EXPECT_FALSE(EntityController::isCollide(ship, enemy));
    EXPECT_FALSE(EntityController::isCollide(nullptr, enemy));
}

TEST(EntityStats, AStunStopsTheMoverAndTheShooterAndIsLoggedWhenOneIsMissing) {
    BattleScene scene;
    LogCapture logs(scene.world);
    EntityController* enemy = scene.AddEntity("Enemy", TypeShip::Enemy, "Enemy", {0, 0, 0}, 100);
    auto* mover = enemy->node()->AddComponent<MoveController>();
    // The shooter sits on a child and the mover on the entity's own node, so the stun has to reach
    // both places.
    auto* shooter = enemy->node()->AddChild("Gun")->AddComponent<ShootController>();
    enemy->StunEntity(true);
    EXPECT_TRUE(enemy->isStun);
    EXPECT_TRUE(mover->isStop);
    EXPECT_TRUE(shooter->IsStun());
    enemy->StunEntity(false);
    EXPECT_FALSE(mover->isStop);
    EXPECT_FALSE(shooter->IsStun());
    EXPECT_EQ(logs.Count(engine::LogKind::Error), 0);

    EntityController* bare = scene.AddEntity("Bare", TypeShip::Enemy, "Enemy", {0, 0, 0}, 100);
    bare->StunEntity(true);
    EXPECT_TRUE(bare->isStun);
    // One error for the absent mover and one for the absent shooter. The stun flag is set all the
    // same.
    EXPECT_EQ(logs.Count(engine::LogKind::Error, "stun without"), 2);
}

// A component starts once, but a pooled enemy lives many lives.
TEST(EntityDeath, APooledEnemyIsLiveAndMortalAgainAfterEachSpawnAndGoneWhileRecycled) {
    Journal j;
    BattleScene scene;
    // Builds the enemy by hand because it has to come from the template pool and not from
    // AddEntity. The bar and hooks are part of the template, so they stay with the instance
    // through recycling.
    scene.world.templates().Register("Enemy", [&](engine::Node& root) {
        root.SetTag("Enemy");
        auto* entity = root.AddComponent<EntityController>();
        entity->typeShip = TypeShip::Enemy;
        root.AddChild("HP")->AddComponent<HPBar>();
        root.AddComponent<TargetHooks>()->j = &j;
    });
    auto spawn = [&] {
        engine::Node* node = scene.world.templates().Spawn("Enemy", nullptr, {0, 0, 0});
        auto* entity = node->GetComponent<EntityController>();
        auto record = std::make_shared<EntityInfo>();
        record->HP = 10;
        // Each life gets a new record, which also fills the bar that the previous death left at 0.
        entity->SetInfo(record);
        return entity;
    };

    EntityController* first = spawn();
    scene.Step();
    EXPECT_EQ(EntityController::entities().size(), 1u);
    first->Hit(Damage3(10, 0, 0));
    EXPECT_TRUE(EntityController::entities().empty());
    scene.world.templates().Recycle(first->node());

    EntityController* again = spawn();
    // Since this is the same instance, its start has already run and cannot be what registers it
    // again. The checks below therefore depend on work done on each spawn.
    ASSERT_EQ(again, first) << "the pool hands the same instance out";
    scene.Step();
    EXPECT_EQ(EntityController::entities().size(), 1u);
    again->Hit(Damage3(10, 0, 0));
    EXPECT_EQ(std::count(j.begin(), j.end(), "die"), 2);

    EntityController* third = spawn();
    scene.Step();
    // Recycled without being killed, so leaving the registry must not depend on the death
    // sequence.
    scene.world.templates().Recycle(third->node());
    EXPECT_TRUE(EntityController::entities().empty()) << "a recycled live enemy is not a target";
}
