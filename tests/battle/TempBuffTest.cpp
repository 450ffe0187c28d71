/*
 * Covers buffs that end by time and hooks that depend on an equipped accessory or a boss bonus.
 * Stat buffs sit on the player's node and act in two stages: ReloadStats gathers them into
 * multiplyStats, and UpdateStatPlayer builds attack and hit points from that list, so a new buff
 * has no effect until both have run in that order. The damage cut, the attack haste and the hooks
 * work directly on a hit, a delay or a shot. Accessory hooks read their effect from the config row
 * and the equipped id in the save data, both of which tests set by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "battle/AttackMulitplyByEnemyHp.h"
#include "battle/BonusDamgeAgainistBoss.h"
#include "battle/EntityController.h"
#include "battle/EntityInfo.h"
#include "battle/HPBar.h"
#include "battle/HelicopterShootController.h"
#include "battle/RealDamge.h"
#include "battle/ShootInfo.h"
#include "battle/SplashController.h"
#include "battle/TempBuffAttack.h"
#include "battle/TempBuffAttackSpeed.h"
#include "battle/TempBuffDamgeDecrease.h"
#include "battle/TempBuffHp.h"
#include "battle/TypeShip.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/ParticleSystem.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "features/accessories/AccessoriesConfig.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "modes/GamePlayGroup.h"
#include "support/LogCapture.h"
#include "support/StatScene.h"

using namespace Drovik;
using namespace statscene;

namespace {

constexpr double FRAME = 1.0 / 50;

/// The stat owners (attack 10, hit points 100 at level 1), a battle group with a main ship and
/// an enemy, and accessories whose effect at level 1 a test sets.
class Buffs : public testing::Test {
protected:
    void SetUp() override {
        // Put in place before the scene loads, and filled later by Equip, so each test starts with
        // no accessory configured.
        scene.config->dataConfig->accessoriesConfig = std::make_shared<AccessoriesConfig>();
        scene.Load(world);
        group = world.CreateNode("GamePlay")->AddComponent<GamePlayGroup>();
        group->LocateGroup();
        ship = Entity("Main", TypeShip::MainShip, 1000);
        group->ship = ship;
        enemy = Entity("Enemy", TypeShip::Enemy, 1000);
        Step(1);
    }

    // The bar lives on a child and is assigned by hand before SetInfo passes in the hit points.
    // Each entity gets its own record, so changing one leaves the others alone.
    EntityController* Entity(const std::string& name, TypeShip type, int hp) {
        engine::Node* node = world.CreateNode(name);
        auto* entity = node->AddComponent<EntityController>();
        entity->typeShip = type;
        entity->hpController = node->AddChild("HP")->AddComponent<HPBar>();
        auto record = std::make_shared<EntityInfo>();
        record->HP = hp;
        entity->SetInfo(record);
        return entity;
    }

    /// Accessory `id` owned at level 1 with that equipped effect (no row when none), and equipped.
    void Equip(int32_t id, std::optional<std::string> effect) {
        AccessoriesData item;
        item.id = id;
        // Without an effect the item keeps an empty level list: it is owned and equipped, but has
        // no row to read an effect from.
        if (effect) {
            AccessoriesUpgradeData row;
            row.level = 1;
            row.equippedEffect = *effect;
            item.levels.push_back(row);
        }
        scene.config->dataConfig->accessoriesConfig->accessories.push_back(item);
        // There is one Gem entry, so equipping another accessory replaces the earlier one.
        Pool::Get<AccessoriesSaveData>()->dictEquipAccessories[AccessoriesType::Gem] = id;
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(FRAME);
    }
    // Adding 0.5 rounds to the nearest frame. Plain truncation could lose one, since 5.1 / 0.02
    // may come out just below 255.
    void Seconds(double seconds) { Step(static_cast<int>(seconds / FRAME + 0.5)); }

    BigInteger Attack() const { return scene.player->playerInfo->fightInfo->damage->physicDamage; }
    BigInteger Hp() const { return scene.player->playerInfo->entityInfo->HP; }
    // Counts all recorded events so far, so tests compare it with an earlier reading.
    int Rebuilds() const { return scene.recorder->Count(EventName::GAMEPLAY_UP_STATS); }

    engine::World world;
    StatScene scene;
    GamePlayGroup* group = nullptr;
    EntityController* ship = nullptr;
    EntityController* enemy = nullptr;
};

// Time and buff are set after the component is added but before the next step, so its first frame
// already sees them.
template <class Buff>
Buff* AddBuff(engine::Node* node, float time, int32_t buff) {
    auto* added = node->AddComponent<Buff>();
    added->time = time;
    added->buff = buff;
    return added;
}

}  // namespace

// ---------------------------------------------------------------- timed buffs

TEST_F(Buffs, StatBuffsCountOnceGatheredAndEachEndRebuildsOnceWithoutThem) {
    // The number of multipliers present without any buff; sizes above it later count the listed
    // buffs.
    const size_t fixed = scene.player->multiplyStats.size();
    AddBuff<TempBuffAttack>(scene.PlayerNode(), 10, 100);
    AddBuff<TempBuffHp>(scene.PlayerNode(), 5, 300);
    scene.player->UpdateStatPlayer();
    EXPECT_EQ(Attack(), BigInteger(10)) << "not gathered yet";

    // Gathering brings both buffs in. They are percentages on top of the base: 100 doubles attack
    // from 10 to 20, and 300 makes hit points four times 100.
    scene.player->ReloadStats();
    scene.player->UpdateStatPlayer();
    EXPECT_EQ(Attack(), BigInteger(20));
    EXPECT_EQ(Hp(), BigInteger(400));
    EXPECT_EQ(scene.player->GetBonusDamgeAgainistBoss(), BigInteger(100)) << "neutral boss share";

    const int before = Rebuilds();
    // Just past the 5 s of the hit point buff, with 4.9 s left on attack. Nothing here calls for a
    // rebuild, so the ending buff must cause it by itself.
    Seconds(5.1);
    EXPECT_EQ(Rebuilds(), before + 1);
    EXPECT_EQ(Hp(), BigInteger(100));
    EXPECT_EQ(Attack(), BigInteger(20));
    EXPECT_EQ(scene.player->multiplyStats.size(), fixed + 1) << "the ended buff is no longer listed";

    Seconds(5);
    EXPECT_EQ(Rebuilds(), before + 2);
    EXPECT_EQ(Attack(), BigInteger(10));
    EXPECT_EQ(scene.player->multiplyStats.size(), fixed);
    Seconds(2);
    EXPECT_EQ(Rebuilds(), before + 2) << "once each";
    EXPECT_EQ(scene.PlayerNode()->GetComponent<TempBuffAttack>(), nullptr);
}

TEST_F(Buffs, AStatBuffDestroyedWhileListedCountsAsNeutral) {
    auto* attack = AddBuff<TempBuffAttack>(scene.PlayerNode(), 10, 100);
    scene.player->ReloadStats();
    // The list gathered above still refers to the buff, and no new gathering follows. The rebuild
    // has to cope with an entry that is being destroyed.
    world.Destroy(attack);
    scene.player->UpdateStatPlayer();
    EXPECT_EQ(Attack(), BigInteger(10));
}

TEST_F(Buffs, DamageCutTakesItsShareOffEveryHitUntilItEnds) {
    // The cut is attached to a child, so a hit on the ship must look for it below the ship's own
    // node.
    auto* cut = ship->node()->AddChild("Skill")->AddComponent<TempBuffDamgeDecrease>();
    cut->time = 10;
    cut->damgeReduce = 70;
    // Measures a hit by the hit points it removes. The three hits take 300, 30 and 500, or 830 of
    // the ship's 1000, so none is cut short by reaching zero.
    auto taken = [this](int physic) {
        RealDamge hit;
        hit.physicDamage = physic;
        const BigInteger before = ship->hpController->CurrentHP();
        ship->Hit(hit);
        return before - ship->hpController->CurrentHP();
    };
    EXPECT_EQ(taken(1000), BigInteger(300));
    // Still 0.1 s before the end; the 0.2 s further down crosses it.
    Seconds(9.9);
    EXPECT_EQ(taken(100), BigInteger(30));
    Seconds(0.2);
    EXPECT_EQ(taken(500), BigInteger(500)) << "the whole hit after the cut ended";
}

TEST_F(Buffs, AttackHasteDividesTheDelayForItsTimeAndLeavesItsParticlesBehind) {
    // Registered before the first step, because that is when the buff creates its effect by this
    // name.
    world.templates().Register("Spark", [](engine::Node& root) { root.AddComponent<engine::ParticleSystem>(); });
    auto* haste = ship->node()->AddComponent<TempBuffAttackSpeed>();
    haste->time = 4;
    // A divisor for the delay: 1.5 / 2 gives 0.75, and it already works before the buff has run a
    // frame.
    haste->decreaseMultiply = 2;
    haste->effect = "Spark";
    EXPECT_FLOAT_EQ(haste->SpeedDecrease(1.5f), 0.75f);
    Step(1);
    engine::Node* spark = haste->_effect.get();
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->parent(), ship->node());

    // With the single frame above this makes 3.92 s of 4, and the next 0.2 s passes the end.
    Seconds(3.9);
    EXPECT_NE(ship->node()->GetComponent<TempBuffAttackSpeed>(), nullptr);
    Seconds(0.2);
    EXPECT_EQ(ship->node()->GetComponent<TempBuffAttackSpeed>(), nullptr);
    EXPECT_TRUE(spark->activeSelf()) << "the particles stay";
}

// ---------------------------------------------------------------- accessory hooks

TEST_F(Buffs, EnemyHpShotHookAddsAShareOfTheTargetsCurrentHitPoints) {
    // An equipped effect adds 100 plus its value, in percent, of the hit points left. With 600
    // left, effect 0 adds 600 to the shot's 50, and effect 50 adds 900 and makes 950. A missing
    // level row adds nothing, unlike a row holding 0.
    struct Case {
        const char* name;
        bool equip;
        std::optional<std::string> effect;
        int expected;
    };
    // The target has 600 of its 1000 left; the shot carries 50.
    const Case cases[] = {
        {"not equipped", false, "0", 50},
        {"effect 0 adds all that is left", true, "0", 650},
        {"effect 50 adds one and a half times", true, "50", 950},
        {"no level row stays neutral", true, std::nullopt, 50},
    };
    auto* hook = ship->node()->AddComponent<AttackMulitplyByEnemyHp>();
    RealDamge wound;
    wound.physicDamage = 400;
    enemy->Hit(wound);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the items and setting the slot to -1 stops one case's accessory from reaching
        // the next.
        scene.config->dataConfig->accessoriesConfig->accessories.clear();
        Pool::Get<AccessoriesSaveData>()->dictEquipAccessories[AccessoriesType::Gem] = -1;
        if (c.equip) Equip(AttackMulitplyByEnemyHp::ACCESSORY_ID, c.effect);
        // A new shot for each case, since the hook changes the record it is given.
        RealDamge shot;
        shot.physicDamage = 50;
        hook->OnShoot(nullptr, &enemy->transform(), shot);
        EXPECT_EQ(shot.physicDamage, BigInteger(c.expected));
    }
}

TEST_F(Buffs, HelicopterShotEndsHealTheMainShipFromBaseHitPointsAndNeverSplash) {
    auto* heli = Entity("Heli", TypeShip::Aircraft, 100)->node()->AddComponent<HelicopterShootController>();
    auto record = std::make_shared<ShootInfo>();
    // A splash record with a range is supplied on purpose, so the missing SplashController at the
    // end is not merely due to missing data.
    record->splashInfo = std::make_shared<FightInfo>();
    record->splashInfo->maxAttackRange = 1;
    heli->SetInfo(record);
    RealDamge wound;
    wound.physicDamage = 900;
    ship->Hit(wound);
    engine::Node* bullet = world.CreateNode("Bullet");

    heli->EndShoot(bullet);
    EXPECT_EQ(ship->hpController->CurrentHP(), BigInteger(100)) << "not equipped";

    Equip(HelicopterShootController::ACCESSORY_ID, "0");
    heli->EndShoot(bullet);
    // The heal is 100, the player's base hit points, and not a share of this ship's own 1000.
    EXPECT_EQ(ship->hpController->CurrentHP(), BigInteger(200)) << "the base 100, not the built record";
    EXPECT_EQ(bullet->GetComponent<SplashController>(), nullptr);
}

TEST_F(Buffs, BossHookAddsOnlyTheBonusOverNeutralToEachHit) {
    auto* bonus = scene.PlayerNode()->AddComponent<ScriptedFactor>();
    // One gathering is enough: the loop changes the factor's share afterwards, and the next hit
    // uses the new value.
    scene.player->ReloadStats();
    enemy->node()->AddComponent<BonusDamgeAgainistBoss>();
    RealDamge hit;
    hit.physicDamage = 100;
    struct Case {
        int share, taken;
    };
    // Neutral is a share of 100, so a bonus of 50 adds 50 to the hit of 100 and takes 150. Adding
    // the full 150 would take 250.
    for (const Case& c : {Case{0, 100}, Case{50, 150}}) {
        SCOPED_TRACE(c.share);
        bonus->boss = c.share;
        // Back to 1000 before each hit, so the remaining hit points show this case's damage alone.
        enemy->hpController->ResetHP();
        enemy->Hit(hit);
        EXPECT_EQ(enemy->hpController->CurrentHP(), BigInteger(1000 - c.taken));
    }
    // The same record is delivered in both cases, so a bonus written into it would carry over to
    // the next hit.
    EXPECT_EQ(hit.physicDamage, BigInteger(100)) << "the delivered record stays as it came";
}
