/*
 * Checks how a shooter's record of damage, attack speed and range is worked out from the
 * configuration tables, and how an attack turns that record into a bullet. The table tests fill
 * one configuration, publish it through the Pool and then call OnInitStat on a new shooter;
 * because the configuration is shared, a test may still change its rows up to that call. Speed
 * bursts go through IncreaseAttackSpeed and show in the record after the following OnUpdateStat.
 * The shot tests take shooters from the scene with a record in place, and call Attack or EndShoot
 * by hand to follow the bullet from muzzle to splash.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/ArcBulletInfo.h"
#include "battle/DroneShootController.h"
#include "battle/EffectAttackController.h"
#include "battle/IOnShoot.h"
#include "battle/ISoundEffect.h"
#include "battle/SplashController.h"
#include "core/Pool.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "modes/EnemyConfig.h"
#include "modes/ExpeditionsConfig.h"
#include "modes/WaveData.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "state/MergeShipConfig.h"
#include "state/PlayerShipConfig.h"
#include "support/LogCapture.h"
#include "support/ShotScene.h"
#include "support/StatScene.h"

using Drovik::BigInteger;
using Drovik::Tags;

namespace {

// The tables a shooter's record is built from: one enemy row (id 3), one boss row (id 8), the
// enemies' shot template, the wave row and the accessories' cuts.
struct ShooterTables : ::testing::Test {
    ShotScene scene;
    std::shared_ptr<Drovik::GameConfig> config = std::make_shared<Drovik::GameConfig>();

    void SetUp() override {
        config->dataConfig = std::make_shared<Drovik::DataConfig>();
        auto enemies = std::make_shared<Drovik::EnemyConfig>();
        Drovik::EnemyShip enemy;
        enemy.id = 3;
        // Speed and range are kept in hundredths: 150 stands for 1.5 attacks a second and 250 for
        // 2.5 units.
        enemy.atkSpeed = 150;
        enemy.atkRange = 250;
        // The boss starts as a copy of the enemy, so its range is 250 too and just the id and the
        // speed tell the two rows apart.
        Drovik::EnemyShip boss = enemy;
        boss.id = 8;
        boss.atkSpeed = 50;
        enemies->enemies = {enemy};
        enemies->bosses = {boss};
        enemies->shootInfoDefault->tran_Pos = {0, 0.5f, 0};
        enemies->shootInfoDefault->angleShoot = 90;
        enemies->shootInfoDefault->attackSpeed = 99;  // the template's own stats are not used
        config->dataConfig->enemyConfig = enemies;
        config->dataConfig->playerShipConfig = std::make_shared<Drovik::PlayerShipConfig>();
        config->mergeShipConfig = std::make_shared<Drovik::MergeShipConfig>();
        Drovik::Pool::Set(config);
        auto wave = std::make_shared<Drovik::WaveData>();
        // Attacks are stored as text. The enemy's 1 is small on purpose: halved in whole numbers
        // it becomes 0, which brings the minimum damage of 1 into play.
        wave->enemyAtk = "1";
        wave->bossAtk = "1000";
        scene.waves->waveData = wave;
        auto accessories = Drovik::Pool::Get<Drovik::AccessoriesSaveData>();
        // Both cuts are percentages taken off. Enemy attack is multiplied by 50 / 100 and enemy
        // speed by 80 / 100.
        accessories->enemyAtkDecrease = 50;
        accessories->enemySpeedDecrease = 20;
    }

    // Adds an entity of the given type with a shooter on it. The id has to be set before
    // OnInitStat, which picks the table row by it. That call is left to the test, so that a record
    // or further tables can be put in place first. The component belongs to its node, so the
    // returned pointer is not to be freed.
    ShootController* Shooter(TypeShip type, int32_t id) {
        EntityController* entity = scene.AddEntity("Shooter", type, Tags::Enemy, {0, 4, 0});
        entity->id = id;
        return entity->node()->AddComponent<ShootController>();
    }
};

}  // namespace

// Follows one ordinary enemy through the whole derivation: damage, speed, range, the muzzle made
// from the template, and a burst that comes and goes.
TEST_F(ShooterTables, AnEnemyShootsWithTheWaveAttackAndItsRowsSpeedAndRange) {
    ShootController* shooter = Shooter(TypeShip::Enemy, 3);
    shooter->OnInitStat();
    const auto& record = shooter->Info();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->damage->physicDamage, 1) << "1 × 50 / 100 is 0: at least 1";
    EXPECT_EQ(record->damage->critRate, 0);
    EXPECT_FLOAT_EQ(record->attackSpeed, 1.2f) << "150 / 100 × 80 / 100";
    EXPECT_FLOAT_EQ(record->maxAttackRange, 2.5f);
    EXPECT_FLOAT_EQ(shooter->TimeDelay(), 1 / 1.2f);
    // Comparing the pointers shows that the bullet record is not copied: a change made through one
    // shooter is seen through the template as well.
    EXPECT_EQ(record->bulletInfo, config->dataConfig->enemyConfig->shootInfoDefault->bulletInfo)
        << "the template's bullet record is shared";
    // No muzzle was assigned, so OnInitStat adds a child node and gives it the template's offset
    // and its shooting angle as a turn about z.
    engine::Node* muzzle = shooter->tran_Shoot.get();
    ASSERT_NE(muzzle, nullptr) << "made when missing";
    EXPECT_EQ(muzzle->parent(), shooter->node());
    EXPECT_EQ(muzzle->transform().localPosition(), (engine::Vector3{0, 0.5f, 0}));
    EXPECT_NEAR(muzzle->transform().eulerAngles().z, 90, 1e-3);

    // A Wind Cannon burst of 50 and its end, each followed by a stat update.
    shooter->IncreaseAttackSpeed(50);
    // The burst is a percentage on top of the derived speed: 1.2 × 150 / 100 is 1.8. Passing 0
    // afterwards gives 1.2 again, so each value replaces the last instead of adding to it.
    shooter->OnUpdateStat();
    EXPECT_FLOAT_EQ(shooter->Info()->attackSpeed, 1.8f);
    shooter->IncreaseAttackSpeed(0);
    shooter->OnUpdateStat();
    EXPECT_FLOAT_EQ(shooter->Info()->attackSpeed, 1.2f);
    // A negative percentage does not slow the shooter: the multiplier stays at 100 instead of
    // falling to 70.
    shooter->IncreaseAttackSpeed(-30);
    EXPECT_EQ(shooter->mulitply, 100);
}

// The boss figures are 1000 × 50 / 100 = 500 damage and 0.5 × 80 / 100 = 0.4 attacks a second. The
// second half covers an id that neither table holds.
TEST_F(ShooterTables, ABossUsesTheBossAttackAndAMissingRowKeepsTheRecord) {
    ShootController* boss = Shooter(TypeShip::Boss, 8);
    boss->OnInitStat();
    EXPECT_EQ(boss->Info()->damage->physicDamage, 500);
    EXPECT_FLOAT_EQ(boss->Info()->attackSpeed, 0.4f);

    // The capture has to exist before OnInitStat runs, or the warning would go uncounted.
    LogCapture log(scene.world);
    ShootController* stranger = Shooter(TypeShip::Enemy, 42);
    auto kept = std::make_shared<ShootInfo>();
    // The record is handed over beforehand so that the pointer comparison can tell a kept record
    // from a fresh one with equal values.
    stranger->SetInfo(kept);
    stranger->OnInitStat();
    EXPECT_EQ(stranger->Info(), kept);
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "enemy row 42"), 1);
}

// Expedition shooters get their damage from their own mode's row, and the wave's attacks of 1 and
// 1000 play no part.
TEST_F(ShooterTables, ExpeditionShootersTakeTheAttackOfTheirExpeditionRow) {
    auto expeditions = std::make_shared<Drovik::ExpeditionsConfig>();
    Drovik::ExpBossFight fight;
    fight.level = 1;  // the saved boss level of a fresh record
    fight.atk = "40";
    expeditions->bossFights = {fight};
    Drovik::ExpBaseSiege siege;
    siege.level = 1;
    siege.atk = "60";
    expeditions->baseSieges = {siege};
    Drovik::ExpHydraAssault hydra;
    hydra.level = 1;
    hydra.atk = "70";
    expeditions->hydraAssaults = {hydra};
    config->dataConfig->expeditionConfig = expeditions;
    // All three rows are at level 1, and so is the expedition, so a lookup by level finds its row.
    scene.waves->expeditionLevel = 1;

    struct Case {
        TypeShip type;
        int32_t id;
        int damage;
        float attackSpeed;
        float range;
    };
    // The accessories' cuts do not reach these types: 40 stays 40 instead of 20, and the boss
    // row's 50 gives 0.5 instead of 0.4. The range of 3 differs from that row's 2.5. The siege and
    // the hydra have id 0, which matches no row in the tables, yet still get a speed and a range.
    const Case cases[] = {
        {TypeShip::ExpeditionGemBoss, 8, 40, 0.5f, 3},
        {TypeShip::ExpeditionBaseSiege, 0, 60, 1, 5},
        {TypeShip::ExpeditionHydra, 0, 70, 1, 5},
    };
    for (const Case& c : cases) {
        ShootController* shooter = Shooter(c.type, c.id);
        shooter->OnInitStat();
        ASSERT_NE(shooter->Info(), nullptr) << static_cast<int>(c.type);
        EXPECT_EQ(shooter->Info()->damage->physicDamage, c.damage) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(shooter->Info()->attackSpeed, c.attackSpeed) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(shooter->Info()->maxAttackRange, c.range) << static_cast<int>(c.type);
    }
}

// The multiplier loses its fraction before it is used, so 2.9 counts as 2. The enemy attack cut
// does not apply either, as it would turn the 2 into 1.
TEST_F(ShooterTables, TheMainShipsOwnAircraftDealsTheSkillDamageTimesTheWholeMultiplier) {
    Drovik::PlayerShipData flagship;
    flagship.id = 1;  // the default equipped ship
    flagship.skillData.skillMultiply = 2.9f;
    config->dataConfig->playerShipConfig->shipData = {flagship};
    ShootController* plane = Shooter(TypeShip::MainShipAircraft, 0);
    plane->OnInitStat();
    EXPECT_EQ(plane->Info()->damage->physicDamage, 2) << "no aircraft equipped: 1 × 2";
    EXPECT_FLOAT_EQ(plane->Info()->attackSpeed, 5);
    EXPECT_FLOAT_EQ(plane->Info()->maxAttackRange, 2);
}

TEST_F(ShooterTables, TheMainShipsOwnAircraftTakeTheSkillFactorsOverTheWholeProduct) {
    Drovik::PlayerShipData flagship;
    flagship.id = 1;
    flagship.skillData.skillMultiply = 3.5f;
    config->dataConfig->playerShipConfig->shipData = {flagship};
    scene.player->node()->AddComponent<statscene::ScriptedFactor>()->skill = 150;
    // The factor component joins a player that already exists, so the stats are reloaded to bring
    // it in before the aircraft reads them.
    scene.player->ReloadStats();
    ShootController* plane = Shooter(TypeShip::MainShipAircraft, 0);
    plane->OnInitStat();
    // 150 % of 1 × 3 is 4; taking 150 % of 1 first and then × 3 would give 3.
    EXPECT_EQ(plane->Info()->damage->physicDamage, 4);
}

// The main ship points at the player's own damage object instead of holding a copy, so a later
// change to the player's damage reaches its shots without another OnInitStat.
TEST_F(ShooterTables, TheMainShipSharesThePlayersDamageAndShowsItsRange) {
    EntityController* ship = scene.AddEntity("Main", TypeShip::MainShip, Tags::Player, {0, -4, 0});
    auto* shooter = ship->node()->AddComponent<ShootController>();
    // The range marker and the player's speed are set first because OnInitStat reads both: it
    // sizes the marker and takes over the speed.
    shooter->circleAttackRange = ship->node()->AddChild("Range");
    scene.player->playerInfo->fightInfo->attackSpeed = 2;
    shooter->OnInitStat();
    EXPECT_EQ(shooter->Info()->damage, scene.player->playerInfo->fightInfo->damage);
    EXPECT_FLOAT_EQ(shooter->Info()->maxAttackRange, 4);
    EXPECT_FLOAT_EQ(shooter->TimeDelay(), 0.5f);
    EXPECT_EQ(shooter->Info()->bulletInfo->speed, 4);
    // The marker is scaled to the diameter, 2 × 4 = 8 in x and y, while z stays 1.
    EXPECT_EQ(shooter->circleAttackRange->transform().localScale(), (engine::Vector3{8, 8, 1}));
}

// This boss is given its record through SetInfo, and OnInitStat is not called. A burst must be
// worked out from the untouched base: 2 × 150 / 100 is 3, and writing that back would make a
// second burst of 50 start from 3 and reach 4.5.
TEST_F(ShooterTables, TheCrystalBossKeepsItsTemplatesRecordAcrossBursts) {
    ShootController* boss = Shooter(TypeShip::ExpeditionCrystalBoss, 0);
    auto own = std::make_shared<ShootInfo>();
    own->attackSpeed = 2;
    boss->SetInfo(own);
    boss->IncreaseAttackSpeed(50);
    boss->OnUpdateStat();
    EXPECT_FLOAT_EQ(boss->Info()->attackSpeed, 3);
    boss->IncreaseAttackSpeed(0);
    boss->OnUpdateStat();
    EXPECT_FLOAT_EQ(boss->Info()->attackSpeed, 2) << "the burst does not stay in the record";
    EXPECT_FLOAT_EQ(own->attackSpeed, 2);
}

// ---------------------------------------------------------------- a shot

namespace {

// The entity's shot hook doubling the attack, and the shooter's sound.
struct Doubler : engine::Component, IOnShoot, ISoundEffect {
    // Calls are logged in the order they arrive, so one comparison checks both their content and
    // their order.
    std::vector<std::string> seen;
    // The damage comes by reference, so doubling it here changes the attack that the bullet will
    // carry. The log line uses the bullet's tag, which therefore has to be set before the hook is
    // called.
    void OnShoot(engine::Node* bullet, engine::Transform* target, RealDamge& damage) override {
        seen.push_back(bullet->tag() + "->" + target->node()->name());
        damage.physicDamage = damage.physicDamage * 2;
    }
    void ShootSound() override { seen.push_back("sound"); }
};

}  // namespace

// Follows one shot from Attack to the hit. An attack of 10 is doubled by the hook to 20, which
// takes the target from 100 to 80.
TEST(Shot, ABulletLeavesTheMuzzleCarryingTheAmendedAttack) {
    ShotScene scene;
    EntityController* enemy = scene.Target("Enemy", Tags::Enemy, {0, 3, 0}, 100);
    auto* shooter = scene.AddShooter("Ship", Tags::MergeShip, {0, -2, 0}, 10);
    auto* hooks = shooter->node()->AddComponent<Doubler>();
    shooter->isInstantBullet = true;
    shooter->Info()->fightBattleEffect = std::make_shared<FightBattleEffectInfo>();
    scene.Run(1);

    // Attack makes the bullet within the call. No frame runs before the checks, so the bullet
    // still sits exactly on the muzzle.
    shooter->Attack(&enemy->transform());
    auto bullets = scene.world.FindObjectsOfType<BulletController>();
    ASSERT_EQ(bullets.size(), 1u);
    BulletController* bullet = bullets[0];
    EXPECT_EQ(bullet->transform().position(), shooter->tran_Shoot->transform().position());
    EXPECT_EQ(bullet->node()->tag(), Tags::MergeShip);
    EXPECT_EQ(bullet->bulletInfo, shooter->Info()->bulletInfo);
    // Bullet and shooter hold the same bullet record, so the speed read from the shooter is the
    // bullet's speed as well.
    EXPECT_EQ(shooter->Info()->bulletInfo->speed, 20) << "instant bullets";
    EXPECT_EQ(bullet->damage->physicDamage, 20);
    EXPECT_EQ(bullet->damage->own.get(), shooter->Entity());
    // The hook runs before the sound, and each is called once for the shot.
    EXPECT_EQ(hooks->seen, (std::vector<std::string>{"MergeShip->Enemy", "sound"}));
    auto* effects = bullet->node()->GetComponent<EffectAttackController>();
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->fightBattleEffect, shooter->Info()->fightBattleEffect);
    EXPECT_EQ(bullet->target.get(), enemy->node());
    // Shooter and enemy share x = 0 and the enemy is above, so the direction is straight up.
    EXPECT_NEAR(bullet->direction.y, 1, 1e-5);

    scene.Run(60);
    EXPECT_EQ(enemy->hpController->CurrentHP(), 80) << "the hook's change reached the target";
}

// A stunned attack makes no bullet but still clears isAllowAttack. No frame runs between the two
// attacks, so nothing has given the permission back when the stun is lifted.
TEST(Shot, AStunnedShooterFiresNothingAndUsesUpItsPermission) {
    ShotScene scene;
    EntityController* enemy = scene.Target("Enemy", Tags::Enemy, {0, 3, 0});
    auto* shooter = scene.AddShooter("Ship", Tags::MergeShip, {0, -2, 0});
    scene.Run(1);
    shooter->SetIsStun(true);
    shooter->Attack(&enemy->transform());
    EXPECT_FALSE(shooter->isAllowAttack);
    EXPECT_EQ(scene.LiveBullets(ShotScene::BULLET), 0);
    shooter->SetIsStun(false);
    shooter->Attack(&enemy->transform());
    EXPECT_EQ(scene.LiveBullets(ShotScene::BULLET), 0) << "the permission was used";
}

TEST(Shot, OnlyARecordWithASplashLeavesOneAndNeverADrone) {
    ShotScene scene;
    auto* shooter = scene.AddShooter("Ship", Tags::MergeShip, {0, -2, 0});
    auto* drone = scene.AddShooter<DroneShootController>("Drone", Tags::MergeShip, {1, -2, 0});
    engine::Node* plain = scene.world.CreateNode("Bullet");
    shooter->EndShoot(plain);
    EXPECT_EQ(plain->GetComponent<SplashController>(), nullptr);

    auto splash = std::make_shared<FightInfo>();
    splash->maxAttackRange = 2;
    // Both shooters get the same splash record, so the different outcome can come just from the
    // drone's own type.
    shooter->Info()->splashInfo = splash;
    drone->Info()->splashInfo = splash;
    engine::Node* fromDrone = scene.world.CreateNode("DroneBullet");
    drone->EndShoot(fromDrone);
    EXPECT_EQ(fromDrone->GetComponent<SplashController>(), nullptr);
    shooter->EndShoot(plain);
    auto* area = plain->GetComponent<SplashController>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->Info(), splash);
    // The splash scales the bullet's node evenly by the record's range, here 2.
    EXPECT_EQ(plain->transform().localScale(), (engine::Vector3{2, 2, 2}));
}

// Covers the flat limit of an arc: with the muzzle pointing sideways the bullet must travel along
// the x axis without leaving y = 0.
TEST(Shot, AnArcFromALevelMuzzleGetsNoHeightAndFliesStraight) {
    ShotScene scene;
    EntityController* enemy = scene.Target("Enemy", Tags::Enemy, {2, 0, 0}, 100);
    auto* shooter = scene.AddShooter("Ship", Tags::MergeShip, {-2, 0, 0}, 10, 1, ShotScene::ARC);
    auto arc = std::make_shared<ArcBulletInfo>();
    arc->timeDestroy = 0.1f;
    shooter->Info()->bulletInfo = arc;
    shooter->tran_Shoot = shooter->node()->AddChild("Muzzle");
    shooter->tran_Shoot->transform().SetEulerAngles({0, 0, -90});  // up points along +x
    scene.Run(1);
    shooter->Attack(&enemy->transform());
    // The up axis has no y part apart from rounding in the rotation, hence a tolerance instead of
    // an exact zero.
    EXPECT_NEAR(arc->height, 0, 1e-6);
    auto bullets = scene.world.FindObjectsOfType<ArcBulletController>();
    ASSERT_EQ(bullets.size(), 1u);
    engine::Node* bullet = bullets[0]->node();
    scene.Run(10);
    EXPECT_NEAR(bullet->transform().position().y, 0, 1e-4) << "no rise, no fall";
    // Ten frames of 0.02 s take the bullet from x = -2 to -1, which is 5 units a second.
    EXPECT_NEAR(bullet->transform().position().x, -1, 1e-3);
}
