/*
 * Checks what a skill does on its own, using the basic skill: charging, the unlock level, damage,
 * splash and the active phase. Unlike the catalogue tests, these let the scene supply the targets,
 * so a skill fires by itself while frames run. The row of the equipped ship can be changed at any
 * point of a test, because the skill reads it at the moment of use.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/BasicSkillController.h"
#include "battle/SplashController.h"
#include "core/Tags.h"
#include "support/SkillScene.h"

using Drovik::BigInteger;
using Drovik::Tags;

namespace {

struct SkillBase : ::testing::Test {
    SkillScene scene;
    BasicSkillController* skill = nullptr;

    void SetUp() override {
        skill = scene.Ship<BasicSkillController>();
        // One second is 50 frames of 0.02 s, which keeps the charging easy to count.
        scene.Row().cooldown = 1;
    }
    EntityController* Enemy(engine::Vector3 at) { return scene.Target("Enemy", Tags::Enemy, at); }
};

}  // namespace

// The ship stands at y = -4, so moving the enemy between y = 2.5 and y = 1.5 takes it out of and
// into the reach of 6.
TEST_F(SkillBase, ChargesOnlyOnFramesWithAnEnemyWithinSixUnitsAndFiresOnTheFirst) {
    EntityController* enemy = Enemy({0, 2.5f, 0});  // 6.5 from the ship
    scene.Run(30);
    EXPECT_TRUE(scene.Shots().empty()) << "nothing in reach";
    EXPECT_FLOAT_EQ(skill->cooldown, 0);

    enemy->transform().SetPosition({0, 1.5f, 0});  // 5.5: in reach
    scene.Run(1);
    ASSERT_EQ(scene.Shots().size(), 1u) << "a new skill is ready at once";
    EXPECT_FLOAT_EQ(skill->cooldown, 1);

    // Ten frames charge 0.2 s, which leaves 0.8 of the full second.
    scene.Run(10);
    const float charged = skill->cooldown;
    EXPECT_NEAR(charged, 0.8f, 1e-4);
    enemy->transform().SetPosition({0, 2.5f, 0});
    scene.Run(100);
    EXPECT_FLOAT_EQ(skill->cooldown, charged) << "out of reach the cool-down stands still";
    EXPECT_EQ(scene.Shots().size(), 1u);

    enemy->transform().SetPosition({0, 1.5f, 0});
    // The remaining 0.8 s takes 40 frames; the extra one leaves room for the shot itself and for
    // rounding.
    scene.Run(41);
    EXPECT_EQ(scene.Shots().size(), 2u) << "fires again once 1 s has charged in reach";
}

// The level blocks just the firing, not the charging. The skill therefore stands ready and fires
// on the first frame after level 5 is reached.
TEST_F(SkillBase, BelowTheUnlockLevelTheCoolDownRunsOutButNothingFiresUntilTheLevelIsReached) {
    scene.Row().levelUnlock = 5;
    scene.SetShipLevel(4);
    Enemy({0, 0, 0});
    scene.Run(60);
    EXPECT_TRUE(scene.Shots().empty());
    EXPECT_LE(skill->cooldown, 0);
    scene.SetShipLevel(5);
    scene.Run(1);
    EXPECT_EQ(scene.Shots().size(), 1u);
}

TEST_F(SkillBase, TheDamageIsTheAttackTimesTheWholeMultiplierThroughTheSkillFactors) {
    scene.player->playerInfo->fightInfo->damage->physicDamage = 101;
    scene.SetSkillFactor(150);
    struct Case {
        float multiply;
        int damage;
    };
    // The factor applies to the product: 101 × 2 × 150 % is 303, where 151 × 2 would be 302.
    const Case cases[] = {{1, 151}, {1.9f, 151}, {2.9f, 303}, {0.5f, 0}};
    for (const Case& c : cases) {
        scene.Row().skillMultiply = c.multiply;
        EXPECT_EQ(skill->dmg(), BigInteger(c.damage)) << c.multiply;
    }
}

// Neither targets nor damage may be cached in the skill: changing the equipped id alone has to
// change what the next read returns.
TEST_F(SkillBase, EveryReadFollowsTheShipEquippedAtThatMoment) {
    Drovik::PlayerShipData second = scene.config->dataConfig->playerShipConfig->shipData[0];
    second.id = 2;
    second.skillData.cooldown = 9;
    second.skillData.skillProjectile = 4;
    second.skillData.skillMultiply = 3;
    scene.config->dataConfig->playerShipConfig->shipData.push_back(second);
    // The second ship needs an entry of its own among the player's ships besides its table row.
    Drovik::_BaseBehaviour::BattleData()->dictPlayerShip[2] = std::make_shared<Drovik::ShipExpData>(1, 0);
    EXPECT_EQ(skill->numTarget(), 1);
    EXPECT_EQ(skill->dmg(), BigInteger(100));

    Drovik::_BaseBehaviour::BattleData()->equippedItem.shipId = 2;
    EXPECT_EQ(skill->numTarget(), 4);
    EXPECT_EQ(skill->dmg(), BigInteger(300));
    // Resetting loads the full cool-down of the ship equipped now, 9, and not that of the first
    // ship.
    skill->ResetSkill();
    EXPECT_FLOAT_EQ(skill->cooldown, 9);

    Drovik::_BaseBehaviour::BattleData()->equippedItem.shipId = 7;  // no such row
    EXPECT_EQ(skill->numTarget(), 0) << "an unknown flagship's skill rests";
    EXPECT_EQ(skill->dmg(), BigInteger(0));
    EXPECT_FALSE(skill->isCanUseSkill());
}

// The row's radius is in hundredths: 150 becomes a splash of 1.5 units with the same damage of 100
// as the projectile.
TEST_F(SkillBase, ARadiusGivesEachUseASplashThatTheProjectilesLeaveWhereTheyEnd) {
    scene.Row().skillAoe = 150;
    Enemy({0, 0, 0});
    scene.Run(1);
    ASSERT_TRUE(skill->splashInfo);
    EXPECT_FLOAT_EQ(skill->splashInfo->maxAttackRange, 1.5f);
    EXPECT_EQ(skill->splashInfo->damage->physicDamage, BigInteger(100));
    auto shots = scene.Shots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0]->aoe(), 150) << "the projectile carries the row's radius unchanged";
    EXPECT_EQ(shots[0]->damage->physicDamage, BigInteger(100));
    EXPECT_EQ(shots[0]->node()->tag(), Tags::Player);

    // The end of the flight is called by hand, so the test does not depend on the projectile
    // reaching its target.
    skill->EndShoot(shots[0]->node());
    auto* splash = shots[0]->node()->GetComponent<SplashController>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->Info(), skill->splashInfo);
}

TEST_F(SkillBase, WithoutARadiusProjectilesEndWithoutASplash) {
    Enemy({0, 0, 0});
    scene.Run(1);
    EXPECT_FALSE(skill->splashInfo);
    auto shots = scene.Shots();
    ASSERT_EQ(shots.size(), 1u);
    skill->EndShoot(shots[0]->node());
    EXPECT_EQ(shots[0]->node()->GetComponent<SplashController>(), nullptr);
}

TEST_F(SkillBase, TheActivePhaseShowsTheEffectForTheRowsDuration) {
    scene.Row().duration = 0.5f;
    engine::Node* effect = skill->node()->AddChild("Effect");
    // The effect starts hidden, so seeing it active proves that the skill switched it on.
    effect->SetActive(false);
    skill->effectSkill = effect;
    Enemy({0, 0, 0});
    scene.Run(2);
    EXPECT_TRUE(skill->isUsingSkill);
    EXPECT_TRUE(effect->activeSelf());
    // Together with the first two frames this makes 0.54 s, just past the duration of 0.5 s.
    scene.Run(25);
    EXPECT_FALSE(skill->isUsingSkill);
    EXPECT_FALSE(effect->activeSelf());
}
