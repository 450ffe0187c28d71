/*
 * Plays elemental bursts through a battle stepped frame by frame. Taps fill a power bar, a full
 * bar fires a projectile, its splash lands about a second later, and the element's effect then
 * acts as a component on whatever it reached. The fixture builds the table, the projectile
 * template, the tap node and three enemies. Some tests run this path from OnBurst onwards, while
 * others attach an effect to an enemy themselves. Time passes only in scene.Step, so every
 * duration below is a frame count divided by 50. A test needing another strength replaces
 * config->tapDamgeConfig.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/AircraftMovement.h"
#include "battle/AttackerController.h"
#include "battle/ShootController.h"
#include "core/EventName.h"
#include "battle/RealDamge.h"
#include "battle/SplashController.h"
#include "core/AutoDestroy.h"
#include "core/Pool.h"
#include "core/TemplateHelper.h"
#include "engine/Templates.h"
#include "modes/AmmunitionBurst.h"
#include "modes/BurstBullet.h"
#include "modes/GamePlayGroup.h"
#include "modes/WaterGunBurstEffect.h"
#include "modes/WindCanonBurstEffect.h"
#include "modes/FireBoltBurstEFfect.h"
#include "modes/IceShardBurstEffect.h"
#include "modes/PlasmaRayBurstEffect.h"
#include "modes/RockSpikeBurstEffect.h"
#include "modes/SmokeBombBurstEffect.h"
#include "modes/TapController.h"
#include "modes/TapDamgeConfig.h"
#include "modes/TapDamgeSaveData.h"
#include "modes/ThunderShockBurstEffect.h"
#include "state/GameConfig.h"
#include "support/BattleScene.h"
#include "support/StatScene.h"

using namespace Drovik;

namespace {

// The template is registered under this name and burst->prefab asks for it, so both must use the
// same string.
constexpr const char* BURST = "Bullet/Burst";
constexpr double FRAME = 1.0 / 50;  // one fixed step a frame

/// Every element's row: energy 10 a tap, and at each grade `strength` with a radius of 2 units.
std::shared_ptr<TapDamgeConfig> BurstTable(float strength, float aoe = 200) {
    // aoe is in hundredths of a unit: 200 reaches the splash as a maxAttackRange of 2.
    auto table = std::make_shared<TapDamgeConfig>();
    for (int32_t type = 1; type <= 8; ++type) {
        BurstData row;
        row.type = static_cast<AmmunitionType>(type);
        row.dmgMultiply = 1;
        row.energyGain = 10;
        // The third decimal makes truncation visible: 1.234 becomes 123 percent, so a tap of 1000
        // bursts for 1230 and not 1234.
        row.burstMultiply = 1.234f;
        // All seven grades share one strength and radius, so the grade a test equips cannot change
        // its numbers.
        for (int32_t grade = 0; grade <= 6; ++grade) row.stats.push_back({static_cast<Grade>(grade), strength, aoe});
        table->burstDatas.push_back(row);
    }
    return table;
}

/// A battle with a tap controller and its burst, enemies of 10000 hit points and a tap attack
/// of 1000.
class Burst : public ::testing::Test {
protected:
    void SetUp() override {
        config = statscene::MakeConfig(1000, 0);
        config->tapDamgeConfig = BurstTable(2);
        // Tests later put a new table into this same config object, which is why the fixture keeps
        // its own pointer to it.
        Pool::Set(config);
        scene.world.templates().Register(BURST, [](engine::Node& root) {
            root.SetTag("Player");
            root.AddComponent<AttackerController>();
            root.AddComponent<BurstBullet>();
            root.AddComponent<AutoDestroy>();
        });
        engine::Node* tapNode = scene.world.CreateNode("Tap");
        tap = tapNode->AddComponent<TapController>();
        burst = tapNode->AddComponent<AmmunitionBurst>();
        burst->prefab = BURST;
        // Outside the event controller's tree: the record is handed over here.
        tap->TapDamgeSaveData = std::make_shared<TapDamgeSaveData>();
        Pool::Set(tap->TapDamgeSaveData);
        tapNode->SetTag("Player");
        // Against a radius of 2 around the origin, distances 0 and 1.5 are inside and 5 is
        // outside. Near is also added first, which makes it the first enemy of the wave.
        near = Enemy("Near", {0, 0, 0});
        edge = Enemy("Edge", {1.5f, 0, 0});
        far = Enemy("Far", {5, 0, 0});
        // Components start during a step, so one frame passes before a test touches them.
        scene.Step(1, FRAME);
    }

    // Being in the scene is not enough for a burst to affect an enemy; it must also stand in
    // waves->enemies, hence the second insertion.
    EntityController* Enemy(const std::string& name, engine::Vector3 at) {
        EntityController* enemy = scene.AddEntity(name, TypeShip::Enemy, "Enemy", at, 10000);
        scene.waves->enemies.emplace_back(enemy);
        return enemy;
    }

    // The item enters the record before it is equipped, so the equipped item is also an owned one.
    void Equip(AmmunitionType type, Grade grade = Grade::Rare) {
        auto item = std::make_shared<AmmunitionItem>();
        item->type = type;
        item->grade = grade;
        tap->TapDamgeSaveData->AddAmmunition(item);
        tap->EquipAmmunition(item);
    }

    // Returns a copy, so a value kept before a hit stays a snapshot to subtract from.
    static Drovik::BigInteger HpOf(EntityController* entity) { return entity->hpController->CurrentHP(); }

    BattleScene scene;
    std::shared_ptr<GameConfig> config;
    // These pointers are borrowed: the nodes behind them belong to the scene's world.
    TapController* tap = nullptr;
    AmmunitionBurst* burst = nullptr;
    EntityController* near = nullptr;
    EntityController* edge = nullptr;
    EntityController* far = nullptr;
};

}  // namespace

// Ten energy a tap puts the bar at 90 after nine taps with nothing fired. The tenth reaches 100,
// and both the projectile and the reset to 0 happen inside that call, without a step.
TEST_F(Burst, TheTenthTapFiresTheBurstAtTheFirstEnemyAndEmptiesTheBar) {
    Equip(AmmunitionType::FireBolt);
    for (int i = 0; i < 9; ++i) tap->IncreasePowerBar();
    EXPECT_FLOAT_EQ(tap->currentPowerBarVal, 90);
    EXPECT_TRUE(scene.world.FindObjectsOfType<BurstBullet>().empty());
    tap->IncreasePowerBar();
    EXPECT_EQ(tap->currentPowerBarVal, 0);
    auto projectiles = scene.world.FindObjectsOfType<BurstBullet>();
    ASSERT_EQ(projectiles.size(), 1u);
    EXPECT_EQ(projectiles[0]->transform().position().x, near->transform().position().x);
}

// The damage is fixed when OnBurst is called, but hit points change only when the splash lands,
// and the burn starts after that.
TEST_F(Burst, ABurstWaitsThenSplashesAndBurnsTheEnemiesItCaught) {
    Equip(AmmunitionType::FireBolt);
    burst->OnBurst({0, 0, 0});
    ASSERT_TRUE(burst->splashInfo);
    EXPECT_FLOAT_EQ(burst->splashInfo->maxAttackRange, 2);
    // The tap attack × whole(1.234 × 100) / 100.
    EXPECT_EQ(burst->splashInfo->damage->physicDamage, BigInteger(1230));
    scene.Step(40, FRAME);  // 0.8 s: still waiting
    EXPECT_EQ(HpOf(near), BigInteger(10000));
    // That makes 52 frames, or 1.04 s, so the landing falls between 0.8 s and 1.04 s. The exact
    // 1230 also requires that no burn tick has come yet.
    scene.Step(12, FRAME);
    EXPECT_EQ(HpOf(near), BigInteger(10000 - 1230)) << "the splash";
    EXPECT_EQ(HpOf(edge), BigInteger(10000 - 1230));
    EXPECT_EQ(HpOf(far), BigInteger(10000));
    // Two spare frames, so the splash and the effect need not arrive in the same frame.
    scene.Step(2, FRAME);
    EXPECT_NE(near->GetComponent<FireBoltBurstEFfect>(), nullptr);
    EXPECT_NE(edge->GetComponent<FireBoltBurstEFfect>(), nullptr);
    EXPECT_EQ(far->GetComponent<FireBoltBurstEFfect>(), nullptr) << "outside the radius";

    // 2 % of 10000 every 0.2 s for 5 s.
    const BigInteger before = HpOf(far);
    const BigInteger nearBefore = HpOf(near);
    scene.Step(50, FRAME);  // 1 s
    const BigInteger burnt = nearBefore - HpOf(near);
    // Five ticks of 200 make 1000 in a second; the band allows one tick more or less, because the
    // measured second need not line up with the ticks.
    EXPECT_GE(burnt, BigInteger(800));
    EXPECT_LE(burnt, BigInteger(1200));
    EXPECT_EQ(HpOf(far), before);
    // Together with the second above this is 6 s, past the 5 s burn.
    scene.Step(250, FRAME);
    EXPECT_EQ(near->GetComponent<FireBoltBurstEFfect>(), nullptr) << "ends after 5 s";
}

// The edge enemy stays at 1.5 units, well inside the radius, so only its removal from the list can
// explain the missing effect. Targets are therefore settled at the landing and not at OnBurst.
TEST_F(Burst, OnlyEnemiesStillInTheWaveWhenTheBurstLandsTakeTheEffect) {
    Equip(AmmunitionType::IceShard);
    burst->OnBurst({0, 0, 0});
    // The edge enemy leaves the wave before the burst lands.
    std::erase_if(scene.waves->enemies, [this](const auto& ref) { return ref.get() == edge; });
    // 60 frames are 1.2 s, enough for the landing in every test that uses this count.
    scene.Step(60, FRAME);
    EXPECT_NE(near->GetComponent<IceShardBurstEffect>(), nullptr);
    EXPECT_EQ(edge->GetComponent<IceShardBurstEffect>(), nullptr);
}

TEST_F(Burst, ABurstWithoutARadiusDropsTheLastSplashAndHasNoEffect) {
    Equip(AmmunitionType::SmokeBomb);
    burst->OnBurst({0, 0, 0});
    ASSERT_TRUE(burst->splashInfo);
    scene.Step(60, FRAME);
    // The item stays equipped while the table changes, so this also shows that the radius is read
    // at each OnBurst and not kept from the equip.
    config->tapDamgeConfig = BurstTable(2, 0);
    burst->OnBurst({0, 0, 0});
    EXPECT_EQ(burst->splashInfo, nullptr);
    // The first burst's smoke is still active here, so the test compares two counts instead of
    // expecting zero.
    const size_t smoked = scene.world.FindObjectsOfType<SmokeBombBurstEffect>().size();
    scene.Step(60, FRAME);
    EXPECT_EQ(scene.world.FindObjectsOfType<SmokeBombBurstEffect>().size(), smoked) << "no new effect";
}

TEST_F(Burst, TwoPlasmaEffectsEachAddTheirShareOfTheRawHit) {
    for (int i = 0; i < 2; ++i) near->node()->AddComponent<PlasmaRayBurstEffect>()->SetData(AmmunitionType::PlasmaRay, Grade::Rare, "");
    // SetData ran while the table still held strength 2, yet the expected share is 20 percent. The
    // effects read their strength later than SetData, and the swap has to come before the hit.
    config->tapDamgeConfig = BurstTable(20);
    scene.Step(1, FRAME);
    RealDamge hit;
    hit.physicDamage = 100;
    const BigInteger before = HpOf(near);
    near->Hit(hit);
    // Each effect takes 20 percent of the raw 100. Applying the second to the first's result would
    // give 100 x 1.2 x 1.2 = 144.
    EXPECT_EQ(before - HpOf(near), BigInteger(140)) << "100 + 20 + 20, never compounded";
    EXPECT_EQ(hit.physicDamage, BigInteger(100)) << "the record is left as it came";
}

TEST_F(Burst, ARockShieldPassesWhatItCannotHoldThenCloses) {
    auto* rock = near->node()->AddComponent<RockSpikeBurstEffect>();
    rock->SetData(AmmunitionType::RockSpike, Grade::Rare, "");
    scene.Step(1, FRAME);
    // Set after the step, so nothing the effect does on starting can replace the 50.
    rock->hp = 50;
    // The return value is the part still to be dealt: 80 - 50 = 30. Using up the shield also sets
    // its time to 0, which removes the component within the next frames.
    EXPECT_EQ(rock->OnBlockDamge(BigInteger(80)), BigInteger(30));
    EXPECT_EQ(rock->time, 0);
    EXPECT_EQ(rock->OnBlockDamge(BigInteger(70)), BigInteger(70)) << "an exhausted shield passes every hit";
    scene.Step(2, FRAME);
    EXPECT_EQ(near->GetComponent<RockSpikeBurstEffect>(), nullptr);
}

// Strength is the stun's length in seconds here. The first shock runs from 0 to 1.5 s and the
// second from 1 to 2.5 s. At 1.7 s one component is gone but the stun must hold; at 2.7 s both are
// gone and it lifts.
TEST_F(Burst, OverlappingShocksLiftTheStunOnlyWhenTheLastEnds) {
    config->tapDamgeConfig = BurstTable(1.5f);
    near->node()->AddComponent<ThunderShockBurstEffect>()->SetData(AmmunitionType::ThunderShock, Grade::Rare, "");
    scene.Step(50, FRAME);  // 1 s
    near->node()->AddComponent<ThunderShockBurstEffect>()->SetData(AmmunitionType::ThunderShock, Grade::Rare, "");
    scene.Step(35, FRAME);  // the first ended at 1.5 s
    EXPECT_EQ(near->node()->GetComponents<ThunderShockBurstEffect>().size(), 1u);
    EXPECT_TRUE(near->isStun);
    scene.Step(50, FRAME);
    EXPECT_TRUE(near->node()->GetComponents<ThunderShockBurstEffect>().empty());
    EXPECT_FALSE(near->isStun);
}

// The starting 80 differs from both expected values: the effect ends by writing 100 and does not
// restore what the enemy had. 270 frames are 5.4 s.
TEST_F(Burst, SmokeHoldsAccuracyAtFiftyThenLeavesItAtAHundred) {
    near->Info()->accuracy = 80;
    near->node()->AddComponent<SmokeBombBurstEffect>()->SetData(AmmunitionType::SmokeBomb, Grade::Rare, "");
    scene.Step(10, FRAME);
    EXPECT_FLOAT_EQ(near->Info()->accuracy, 50);
    scene.Step(260, FRAME);
    EXPECT_FLOAT_EQ(near->Info()->accuracy, 100);
    EXPECT_EQ(near->GetComponent<SmokeBombBurstEffect>(), nullptr);
}

TEST_F(Burst, ARecycledEnemyComesBackWithoutItsEffects) {
    scene.world.templates().Register("Enemy/Pooled", [](engine::Node& root) {
        root.SetTag("Enemy");
        root.AddComponent<EntityController>();
    });
    engine::Node* enemy = TemplateHelper::Clone("Enemy/Pooled");
    // The effect is added to the clone and not to the template, so a reused instance would still
    // carry it unless recycling strips it.
    enemy->AddComponent<IceShardBurstEffect>()->SetData(AmmunitionType::IceShard, Grade::Rare, "");
    scene.Step(1, FRAME);
    TemplateHelper::Destroy(enemy);
    scene.Step(1, FRAME);
    engine::Node* again = TemplateHelper::Clone("Enemy/Pooled");
    // Without this check the last line would prove little, since a new instance has no effect
    // anyway.
    ASSERT_EQ(again, enemy) << "the pool hands the same instance back";
    EXPECT_EQ(again->GetComponent<IceShardBurstEffect>(), nullptr);
}

// The three elements that act on the player's side: water heals the main ship at once, wind
// speeds every aircraft for 8 s, and ice (on the enemies it caught) slows their attacks for 5 s.
TEST_F(Burst, WaterHealsTheShipWindSpeedsTheAircraftAndIceSlowsTheCaughtEnemies) {
    // Strength 20 means 20 percent to all three elements: a heal of 200, a multiplier of 120 and
    // an attack interval 1.2 times as long.
    config->tapDamgeConfig = BurstTable(20);
    auto* group = scene.world.CreateNode("GamePlay")->AddComponent<GamePlayGroup>();
    group->LocateGroup();
    // A merge-ship kind: no stats of the player to take in place of its 1000 hit points.
    EntityController* ship = scene.AddEntity("Ship", TypeShip::MergeShip, "Player", {0, -5, 0}, 1000);
    group->ship = ship;
    EntityController* plane = scene.AddEntity("Plane", TypeShip::Aircraft, "Player", {0, -4, 0}, 100);
    // The movement and the shooter sit on a child node while the wind effect sits on the plane
    // itself, so the effect has to reach below its own node.
    engine::Node* body = plane->node()->AddChild("Body");
    auto* movement = body->AddComponent<AircraftMovement>();
    auto* shooter = body->AddComponent<ShootController>();
    scene.Step(1, FRAME);
    // The empty slot makes the wind pass over a missing aircraft as well.
    group->aircrafts = {plane, nullptr};  // after the group's start, which fills the slots from the save
    // At half health the heal ends at 700, below the maximum of 1000, so the cap cannot hide its
    // size.
    ship->hpController->SetCurrentHP(500);

    Equip(AmmunitionType::WaterGun);
    burst->OnBurst({0, 0, 0});
    scene.Step(60, FRAME);
    EXPECT_EQ(HpOf(ship), BigInteger(700)) << "20 % of its 1000";
    EXPECT_EQ(scene.events->Count(EventName::HP_UP_EFFECT), 1);
    EXPECT_TRUE(scene.world.FindObjectsOfType<WaterGunBurstEffect>().empty()) << "done at once";

    const int stats = scene.events->Count(EventName::GAMEPLAY_UP_STATS);
    Equip(AmmunitionType::WindCannon);
    burst->OnBurst({0, 0, 0});
    scene.Step(60, FRAME);
    ASSERT_NE(plane->GetComponent<WindCanonBurstEffect>(), nullptr);
    EXPECT_EQ(movement->multiply, 120);
    EXPECT_EQ(shooter->mulitply, 120);
    EXPECT_GT(scene.events->Count(EventName::GAMEPLAY_UP_STATS), stats);
    // The burst was 1.2 s ago and landed after 0.8 s at the earliest, so at most 7.4 s of the
    // wind's 8 s have passed. The next two seconds take it past the end.
    scene.Step(50 * 7, FRAME);
    EXPECT_EQ(movement->multiply, 120) << "still within its 8 s";
    scene.Step(50 * 2, FRAME);
    EXPECT_EQ(plane->GetComponent<WindCanonBurstEffect>(), nullptr);
    EXPECT_EQ(movement->multiply, 100);
    EXPECT_EQ(shooter->mulitply, 100);

    Equip(AmmunitionType::IceShard);
    burst->OnBurst({0, 0, 0});
    scene.Step(60, FRAME);
    auto* ice = near->GetComponent<IceShardBurstEffect>();
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(far->GetComponent<IceShardBurstEffect>(), nullptr);
    // The value is a time between attacks, so slowing an enemy makes it larger.
    EXPECT_FLOAT_EQ(ice->SpeedDecrease(2.0f), 2.4f) << "the attack interval x (100 + 20) / 100";
    scene.Step(50 * 5, FRAME);
    EXPECT_EQ(near->GetComponent<IceShardBurstEffect>(), nullptr) << "ends after 5 s";
}
