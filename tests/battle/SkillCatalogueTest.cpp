/*
 * Runs the individual skills one after another and checks what a use of each produces:
 * projectiles, damage, buffs, animation and timing. A test puts the skill on the ship, adjusts the
 * row, runs a frame and then passes a target list to GetTarget, the way into a use for all but the
 * arc skill, which fires by itself. Shots made earlier stay in the scene, so the counts from
 * Shots() are running totals. Waits are chosen to end between two expected events, so that a frame
 * more or less does not change the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/ArcSkillController.h"
#include "battle/AttackSpeedSkillController.h"
#include "battle/BarrierController.h"
#include "battle/BasicSkillController.h"
#include "battle/BomberDrop.h"
#include "battle/BulletInfo.h"
#include "battle/BulletRainController.h"
#include "battle/CannonController.h"
#include "battle/DroneSkillController.h"
#include "battle/LightningSkillShotController.h"
#include "battle/RapidFireController.h"
#include "battle/S13SkillController.h"
#include "battle/S14SkillController.h"
#include "battle/S16SkillController.h"
#include "battle/ShockWaveController.h"
#include "battle/TempBuffAttack.h"
#include "battle/TempBuffAttackSpeed.h"
#include "battle/TempBuffDamgeDecrease.h"
#include "battle/TempBuffHp.h"
#include "battle/TorpedosController.h"
#include "core/EventName.h"
#include "core/MathHelper.h"
#include "engine/Quaternion.h"
#include "engine/SkeletonData.h"
#include "engine/Time.h"
#include "modes/Game.h"
#include "support/SkillScene.h"

using Drovik::BigInteger;
using Drovik::Tags;

namespace {

/// A skill on the main ship without a target feed: each test fires it with a list of its own,
/// the way the feed would (`skillProjectile` entries, repeating when fewer enemies are near).
struct Catalogue : ::testing::Test {
    SkillScene scene;

    // The large default of hit points lets an enemy survive the hits, so the damage dealt can be
    // read as the difference from 10000.
    EntityController* Enemy(const std::string& name, engine::Vector3 at, BigInteger hp = 10000) {
        return scene.Target(name, Tags::Enemy, at, hp);
    }
    /// Seconds of frames (0.02 s of real and, at time scale 1, of game time each).
    void Wait(double seconds) { scene.Run(static_cast<int>(std::lround(seconds / ShotScene::STEP))); }
    static BigInteger HpOf(EntityController* entity) { return entity->hpController->CurrentHP(); }
    // Compares each component by itself. A failure is reported from inside this helper, so the
    // text passed along is what tells which projectile or moment was meant.
    static void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const std::string& what = "") {
        EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
    }
    /// A skeleton with the named clips, each `seconds` long, under the skill's object.
    engine::SkeletonAnimation* Skeleton(SkillShotController* skill, const std::vector<std::string>& clips,
                                        float seconds) {
        // The clips have to be in the data before the skeleton receives it, so that the skill
        // finds them by name when it starts.
        auto data = std::make_shared<engine::SkeletonData>();
        for (const std::string& clip : clips) data->AddAnimation(clip, seconds);
        auto* skeleton = skill->node()->AddChild("Body")->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonData(data);
        return skeleton;
    }
    // Gives an empty name when nothing plays on the track, so a comparison fails cleanly instead
    // of reading through a null entry.
    static std::string Playing(engine::SkeletonAnimation* skeleton, int track) {
        const engine::TrackEntry* entry = skeleton->state().GetCurrent(track);
        return entry ? entry->animationName() : "";
    }
};

}  // namespace

// The list is taken as it stands: A appears twice and is shot at twice. The muzzle lies half a
// unit above the ship, at y = -3.5.
TEST_F(Catalogue, BasicFiresOneProjectileAtEachListEntryFromTheMuzzle) {
    auto* skill = scene.Ship<BasicSkillController>(false);
    scene.Row().skillProjectile = 3;
    EntityController* a = Enemy("A", {-1, 2, 0});
    EntityController* b = Enemy("B", {1, 2, 0});
    scene.Run(1);
    skill->GetTarget({a, b, a});
    auto shots = scene.Shots();
    ASSERT_EQ(shots.size(), 3u);
    const EntityController* aimed[] = {a, b, a};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shots[i]->target.get(), aimed[i]->node()) << i;
        ExpectNear(shots[i]->transform().position(), {0, -3.5f, 0});
        EXPECT_EQ(shots[i]->damage->physicDamage, BigInteger(100));
        EXPECT_FLOAT_EQ(shots[i]->GetBulletInfo<BulletInfo>()->speed, 5);
    }
}

// Whether a use fires is left to chance, so the test counts over 40 uses. A use that fires nothing
// still costs the full cool-down.
TEST_F(Catalogue, CannonFiresThreeShellsOnAboutHalfTheUsesAndEveryUseStartsTheCoolDown) {
    auto* skill = scene.Ship<CannonController>(false);
    EntityController* a = Enemy("A", {3, 0, 0});
    scene.Run(1);
    int firing = 0;
    size_t before = 0;
    for (int use = 0; use < 40; ++use) {
        // Clearing the cool-down by hand makes the next use possible without waiting out 5 s.
        skill->cooldown = 0;
        skill->GetTarget({a});
        EXPECT_FLOAT_EQ(skill->cooldown, 5) << use;
        auto shots = scene.Shots();
        // The total includes the shells of earlier uses, so the difference gives those of this
        // use.
        const size_t made = shots.size() - before;
        ASSERT_TRUE(made == 0 || made == 3) << made;
        if (made == 3) {
            ++firing;
            // The line from the skill's own object to the target, all three on it.
            for (size_t i = before; i < shots.size(); ++i)
                ExpectNear(shots[i]->direction, engine::Vector3{3, 4, 0}.normalized());
        }
        before = shots.size();
    }
    // About 20 of 40 are expected, with a standard deviation near 3.2. The limits lie some three
    // deviations away, which keeps a chance failure rare.
    EXPECT_GT(firing, 10);
    EXPECT_LT(firing, 30);
}

// The first shot comes after one interval, at 0.2 s, and the twentieth at 4 s.
TEST_F(Catalogue, RapidFireShootsTwentyTimesFromTheMuzzlesInTurnOneFifthOfARealSecondApart) {
    auto* skill = scene.Ship<RapidFireController>(false);
    engine::Node* turret = skill->node()->AddChild("Turret");
    skill->tranShoot = turret;
    for (float x : {-1.0f, 0.0f, 1.0f}) {
        engine::Node* muzzle = turret->AddChild("Muzzle");
        muzzle->transform().SetLocalPosition({x, 0, 0});
        skill->transformList.emplace_back(muzzle);
    }
    // The aim is taken from the ship's muzzle at y = -3.5, which gives (3.5, 3). Measured from the
    // turret's own place at y = -4 it would be (3.5, 3.5).
    EntityController* a = Enemy("A", {3.5f, -0.5f, 0});  // up and to the right of the muzzle
    engine::Time::SetTimeScale(0.5f, "test");              // the volley keeps real time
    scene.Run(1);
    skill->GetTarget({a});
    ExpectNear(turret->transform().up(), engine::Vector3{3.5f, 3, 0}.normalized(), "the turret faces the target");

    Wait(0.1);
    EXPECT_TRUE(scene.Shots().empty());
    Wait(0.15);
    EXPECT_EQ(scene.Shots().size(), 1u);
    // At 0.85 s the shots of 0.2, 0.4, 0.6 and 0.8 s are out. In game time, at half speed, there
    // would be just two.
    Wait(0.6);
    auto shots = scene.Shots();
    ASSERT_EQ(shots.size(), 4u);
    for (size_t k = 0; k < shots.size(); ++k) {
        // The three muzzles are used in a circle, so the fourth shot leaves the first one again.
        // Each shot flies along its muzzle's up axis, not towards the target.
        const engine::Node* muzzle = skill->transformList[k % 3].get();
        ExpectNear(shots[k]->transform().position(), muzzle->transform().position(), "shot " + std::to_string(k));
        ExpectNear(shots[k]->direction, muzzle->transform().up());
    }
    Wait(3.2);  // 4.05 s
    EXPECT_EQ(scene.Shots().size(), 20u);
    // A further second shows that the volley has ended and does not start again.
    Wait(1);
    EXPECT_EQ(scene.Shots().size(), 20u);
}

// The links land at 0.1, 0.2, 0.3 and 0.4 s, so 0.45 s covers all four. Each adds 5 % of the first
// damage, not of the link before: the fourth deals 1150, where compounding would give 1157.
TEST_F(Catalogue, LightningChainsThroughTheDistinctTargetsFivePercentStrongerEachLink) {
    auto* skill = scene.Ship<LightningSkillShotController>(false);
    scene.Row().skillProjectile = 4;
    scene.player->playerInfo->fightInfo->damage->physicDamage = 1000;
    std::vector<EntityController*> enemies;
    for (int i = 0; i < 4; ++i) enemies.push_back(Enemy("E" + std::to_string(i), {0, static_cast<float>(i), 0}));
    scene.Run(1);
    skill->GetTarget(enemies);
    EXPECT_FLOAT_EQ(skill->cooldown, 5);
    EXPECT_FALSE(skill->isUsingSkill) << "no active phase";
    Wait(0.05);
    EXPECT_EQ(HpOf(enemies[0]), BigInteger(10000)) << "each link waits a tenth of a second";
    Wait(0.4);
    const int dealt[] = {1000, 1050, 1100, 1150};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(HpOf(enemies[i]), BigInteger(10000 - dealt[i])) << i;
}

// Covers two kinds of list entries that must not strike: repeats of the same enemy, and an enemy
// gone inactive between the use and its link.
TEST_F(Catalogue, LightningStrikesAnEnemyListedSeveralTimesOnceAndSkipsOneThatSank) {
    auto* skill = scene.Ship<LightningSkillShotController>(false);
    scene.player->playerInfo->fightInfo->damage->physicDamage = 1000;
    EntityController* a = Enemy("A", {0, 0, 0});
    EntityController* b = Enemy("B", {0, 1, 0});
    EntityController* c = Enemy("C", {0, 2, 0});
    scene.Run(1);
    skill->GetTarget({a, a, a, a});
    Wait(1);
    EXPECT_EQ(HpOf(a), BigInteger(9000)) << "one link at 100 %";

    skill->cooldown = 0;
    skill->GetTarget({a, b, c});
    // The node is switched off after the list was taken, so the check has to happen when the link
    // is due and not at the start.
    b->node()->SetActive(false);  // back in its pool before its link
    Wait(1);
    EXPECT_EQ(HpOf(a), BigInteger(8000));
    // The skipped enemy still counts as a link, so the third one strikes with 110 % and not 105 %.
    EXPECT_EQ(HpOf(c), BigInteger(10000 - 1100)) << "the third link keeps its place in the chain";
}

TEST_F(Catalogue, LightningLinksStayExactBeyondDoublePrecision) {
    auto* skill = scene.Ship<LightningSkillShotController>(false);
    // The number has 27 digits, far more than a double can hold exactly. The 7 at the end would be
    // lost by any detour through floating point.
    const BigInteger attack = BigInteger(123456789) * BigInteger(1000000000) * BigInteger(1000000000) + 7;
    scene.player->playerInfo->fightInfo->damage->physicDamage = attack;
    EXPECT_EQ(skill->LinkDamage(0), attack);
    // Multiplying before dividing keeps the result exact down to the final whole-number division.
    EXPECT_EQ(skill->LinkDamage(1), attack * 105 / 100);
    EXPECT_EQ(skill->LinkDamage(3), attack * 115 / 100);
}

TEST_F(Catalogue, BulletRainDropsOneProjectileOnEachEntryFromAboveTheScreen) {
    auto* skill = scene.Ship<BulletRainController>(false);
    scene.Row().skillProjectile = 3;
    // An empty template is enough, because the test finds the streaks just by their name.
    scene.world.templates().Register("Streak", [](engine::Node&) {});
    skill->blankBullet = "Streak";
    EntityController* a = Enemy("A", {1, 0, 0});
    scene.Run(1);
    skill->GetTarget({a, a, a});
    EXPECT_FLOAT_EQ(skill->cooldown, 5);
    EXPECT_FALSE(skill->isUsingSkill);
    // One frame more than there are streaks shows that no fourth one follows.
    scene.Run(4);
    int streaks = 0;
    for (const auto& child : skill->node()->children()) streaks += child->name() == "Streak";
    EXPECT_EQ(streaks, 3) << "one streak a frame";

    // The drops come a tenth of a second apart, and each check falls between two of them.
    Wait(0.17);  // 0.25 s after the use
    EXPECT_TRUE(scene.Shots().empty());
    const size_t expected[] = {1, 2, 3};
    for (size_t n : expected) {
        Wait(0.1);  // 0.35, 0.45, 0.55 s
        EXPECT_EQ(scene.Shots().size(), n);
    }
    for (BulletCollideController* shot : scene.Shots()) {
        ExpectNear(shot->transform().position(), {1, 6, 0}, "above the view's top edge (5)");
        EXPECT_EQ(shot->target.get(), a->node());
    }
}

// OnBlockDamge returns the part of the damage that gets through, and takes the full amount off the
// shield's hit points even when that leaves them below zero.
TEST_F(Catalogue, BarrierPassesOnlyWhatItsHitPointsCannotHold) {
    auto* skill = scene.Ship<BarrierController>(false);
    skill->barrier = skill->node()->AddChild("Barrier");
    skill->delay = 0.5f;
    scene.Row().duration = 2;
    scene.player->playerInfo->entityInfo->HP = 1000;
    scene.Run(1);
    EXPECT_EQ(skill->OnBlockDamge(40), BigInteger(40)) << "before the first use";

    skill->GetTarget({});
    Wait(0.3);
    // The hit of 40 before the first use is still on the books. When the shield has grown, its hit
    // points are set to 300, not raised by 300, so that debt is gone.
    EXPECT_EQ(skill->hp, BigInteger(-40)) << "its hit points come when it has grown";
    Wait(0.3);
    EXPECT_FLOAT_EQ(skill->cacheScale, 1);
    EXPECT_FLOAT_EQ(skill->barrier->transform().localScale().x, 1);
    ASSERT_EQ(skill->hp, BigInteger(300)) << "30 % of the player's hit points";

    // This leaves 200, so the following 250 lets 50 through and puts the shield at -50. From then
    // on a hit passes in full.
    EXPECT_EQ(skill->OnBlockDamge(100), BigInteger(0));
    EXPECT_EQ(skill->OnBlockDamge(250), BigInteger(50)) << "the excess gets through";
    EXPECT_EQ(skill->OnBlockDamge(70), BigInteger(70)) << "a spent shield";
    // Little more than half a second has gone by since it opened, well inside the duration of 2 s,
    // so it is the spent shield and not the timer that closes it.
    Wait(0.6);
    EXPECT_NEAR(skill->cacheScale, 0, 1e-4) << "spent, it closes at once";
}

TEST_F(Catalogue, BarrierClosesWhenItsTimeRunsOutAndKeepsItsHitPoints) {
    auto* skill = scene.Ship<BarrierController>(false);
    skill->barrier = skill->node()->AddChild("Barrier");
    skill->delay = 0.5f;
    scene.Row().duration = 2;
    scene.player->playerInfo->entityInfo->HP = 1000;
    scene.Run(1);
    skill->GetTarget({});
    // The shield stays open until 2 + 0.5 = 2.5 s and takes another 0.5 s to shrink, so 2.4 s is
    // just before the closing and 3.2 s after it.
    Wait(2.4);
    EXPECT_FLOAT_EQ(skill->cacheScale, 1) << "open for duration + delay";
    Wait(0.8);
    EXPECT_NEAR(skill->cacheScale, 0, 1e-4);
    EXPECT_EQ(skill->OnBlockDamge(100), BigInteger(0)) << "closed by time, its hit points still hold";
}

// The blades are part of the ship and not fired, so they get their damage once, when the skill
// starts in the first frame. Idle and Xic run side by side on tracks 0 and 1.
TEST_F(Catalogue, S13PlaysItsSweepAndArmsItsContactProjectilesOnce) {
    auto* skill = scene.Ship<S13SkillController>(false);
    scene.Row().duration = 2;
    skill->skeleton = Skeleton(skill, {"Idle", "Xic", "Skill"}, 0.5f);
    for (int i = 0; i < 2; ++i)
        skill->bullets.emplace_back(skill->node()->AddChild("Blade")->AddComponent<BulletCollideController>());
    scene.Run(1);
    EXPECT_EQ(Playing(skill->skeleton.get(), 1), "Xic");
    EXPECT_EQ(Playing(skill->skeleton.get(), 0), "Idle");
    for (const auto& blade : skill->bullets) EXPECT_EQ(blade->damage->physicDamage, BigInteger(100));

    skill->GetTarget({});
    EXPECT_EQ(Playing(skill->skeleton.get(), 0), "Skill");
    EXPECT_FLOAT_EQ(skill->cooldown, 7) << "cool-down + duration";
    // The sweep lasts 0.5 s and then gives way to Idle, long before the duration of 2 s is over.
    Wait(0.6);
    EXPECT_EQ(Playing(skill->skeleton.get(), 0), "Idle");
}

// Fifteen projectiles at 24 degrees close the full circle, and their number does not depend on the
// row's 2. The list just hands out targets.
TEST_F(Catalogue, S14FansFifteenProjectilesRoundTheCircleWithTheAircraftBorneDamage) {
    auto* skill = scene.Ship<S14SkillController>(false);
    scene.Row().skillProjectile = 2;
    scene.Row().skillMultiply = 2.9f;
    scene.SetSkillFactor(150);
    EntityController* a = Enemy("A", {-1, 0, 0});
    EntityController* b = Enemy("B", {1, 0, 0});
    scene.Run(1);
    skill->GetTarget({a, b});
    auto shots = scene.Shots();
    ASSERT_EQ(shots.size(), 15u);
    for (size_t i = 0; i < shots.size(); ++i) {
        const engine::Vector3 up =
            engine::Quaternion::AngleAxis(24.0f * static_cast<float>(i), engine::Vector3::forward()) *
            engine::Vector3::up();
        ExpectNear(shots[i]->transform().up(), up, "projectile " + std::to_string(i));
        // The list serves the first two projectiles; from the third on the first target is used
        // again.
        EXPECT_EQ(shots[i]->target.get(), (i == 1 ? b : a)->node()) << i;
        // No aircraft: the factor over 1 × the whole multiplier, 2 × 150 %.
        EXPECT_EQ(shots[i]->damage->physicDamage, BigInteger(3));
    }
}

// The change of shape lasts 3 s, but the buffs run for 10 s and so outlive it.
TEST_F(Catalogue, S16TransformsTheShipForItsDurationAndLeavesTenSecondBuffs) {
    auto* skill = scene.Ship<S16SkillController>(false);
    scene.Row().duration = 3;
    auto* shooter = skill->node()->AddComponent<ShootController>();
    // The shooter starts with the normal bullet, so that both the swap at the start and the return
    // at the end can be seen.
    shooter->SetBulletPrefab("Bullet/Normal");
    skill->normalBullet = "Bullet/Normal";
    skill->skeleton = Skeleton(skill, {"Idle", "Change_1", "Change_2", "Change_3"}, 0.3f);
    scene.Run(1);
    skill->GetTarget({});

    // The damage cut sits on the ship that carries the skill, while the attack and hit point buffs
    // go to the player's node.
    auto* cut = skill->node()->GetComponent<TempBuffDamgeDecrease>();
    ASSERT_NE(cut, nullptr);
    EXPECT_FLOAT_EQ(cut->time, 10);
    EXPECT_EQ(cut->damgeReduce, 70);
    auto* attack = scene.player->node()->GetComponent<TempBuffAttack>();
    auto* hp = scene.player->node()->GetComponent<TempBuffHp>();
    ASSERT_NE(attack, nullptr);
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(attack->buff, 100);
    EXPECT_EQ(hp->buff, 300);
    EXPECT_FLOAT_EQ(attack->time, 10);
    // Two stat buffs are added but the update is announced just once.
    EXPECT_EQ(scene.events->Count(Drovik::EventName::GAMEPLAY_UP_STATS), 1);
    EXPECT_EQ(shooter->bulletPrefab, SkillScene::STILL);
    EXPECT_FLOAT_EQ(skill->cooldown, 8) << "cool-down + duration";
    EXPECT_EQ(Playing(skill->skeleton.get(), 0), "Change_1");
    Wait(0.4);
    EXPECT_EQ(Playing(skill->skeleton.get(), 0), "Change_2");

    // At 3.1 s the duration is over: the old bullet is back and the closing clip runs for its 0.3
    // s before Idle.
    Wait(2.7);
    EXPECT_FALSE(skill->isUsingSkill);
    EXPECT_EQ(shooter->bulletPrefab, "Bullet/Normal");
    EXPECT_EQ(Playing(skill->skeleton.get(), 0), "Change_3");
    Wait(0.4);
    EXPECT_EQ(Playing(skill->skeleton.get(), 0), "Idle");
}

// This skill needs no call to GetTarget: running frames is enough, and the first ring comes in the
// first frame. Ship level 0 does not hold it back.
TEST_F(Catalogue, ArcFiresARingOfTenEveryCoolDownOfRealTimeWithoutTargetsOrLevel) {
    auto* skill = scene.Ship<ArcSkillController>(false);
    scene.Row().cooldown = 1;
    scene.Row().skillMultiply = 2.9f;
    scene.SetSkillFactor(150);
    scene.SetShipLevel(0);
    engine::Time::SetTimeScale(0.5f, "test");
    scene.Run(1);
    auto ring = scene.Shots();
    ASSERT_EQ(ring.size(), 10u);
    const engine::Vector3 center = skill->transform().position();
    for (size_t k = 0; k < ring.size(); ++k) {
        // Ten projectiles at 36 degrees stand on a circle of radius 1 round the ship, and each
        // flies on outwards along its own offset.
        const engine::Vector3 offset = Drovik::MathHelper::GetPosInCircle(1, 36.0f * static_cast<float>(k));
        ExpectNear(ring[k]->transform().position(), center + offset, "projectile " + std::to_string(k));
        ExpectNear(ring[k]->direction, offset.normalized());
        EXPECT_EQ(ring[k]->damage->physicDamage, BigInteger(2)) << "1 × the whole multiplier, no skill factor";
    }
    Wait(0.9);
    EXPECT_EQ(scene.Shots().size(), 10u);
    // By now 1.12 s of real time have passed but just 0.56 s of game time, so a cool-down in game
    // time would not have produced the second ring.
    Wait(0.2);
    EXPECT_EQ(scene.Shots().size(), 20u) << "one real second later, at half speed";
}

// Torpedoes start at the muzzle and move out to the drop points. The turn carries on between uses:
// the first use takes points 0, 1 and 2, the second 3, 0 and 1.
TEST_F(Catalogue, TorpedoesTakeTheDropPointsInTurnAcrossUses) {
    auto* skill = scene.Ship<TorpedosController>(false);
    scene.Row().skillProjectile = 3;
    for (float x : {-2.0f, -1.0f, 1.0f, 2.0f}) {
        engine::Node* point = skill->node()->AddChild("Drop");
        point->transform().SetLocalPosition({x, 1, 0});
        skill->listDropTorpedos.emplace_back(point);
    }
    EntityController* a = Enemy("A", {-1, 2, 0});
    EntityController* b = Enemy("B", {1, 2, 0});
    scene.Run(1);
    skill->GetTarget({a, b});
    auto first = scene.Shots();
    ASSERT_EQ(first.size(), 3u);
    ExpectNear(first[0]->transform().position(), {0, -3.5f, 0}, "from the muzzle");
    EXPECT_EQ(first[0]->target.get(), a->node());
    EXPECT_EQ(first[1]->target.get(), b->node());
    EXPECT_EQ(first[2]->target.get(), a->node()) << "the first target once the list runs out";
    // The wait lets the torpedoes reach their points, which is where the final comparison expects
    // them.
    Wait(1.1);
    skill->cooldown = 0;
    skill->GetTarget({a, b});
    Wait(1.1);
    auto shots = scene.Shots();
    ASSERT_EQ(shots.size(), 6u);
    const size_t points[] = {0, 1, 2, 3, 0, 1};
    for (size_t i = 0; i < shots.size(); ++i)
        ExpectNear(shots[i]->transform().position(), skill->listDropTorpedos[points[i]]->transform().position(),
                   "torpedo " + std::to_string(i));
    // The counter is not reset between uses and does not wrap; it stands at the number of
    // torpedoes dropped.
    EXPECT_EQ(skill->dropCount, 6);
}

// The use works without targets: it reaches the ships through the group's list, so they have to be
// entered there and not just placed in the scene.
TEST_F(Catalogue, ShockWaveHastensEveryMergeShipAndLeavesAWaveWhereItIsMade) {
    auto* skill = scene.Ship<ShockWaveController>(false);
    scene.Row().skillAoe = 250;
    skill->effect = "Spark";
    std::vector<EntityController*> ships;
    for (float x : {-1.0f, 1.0f}) {
        ships.push_back(scene.AddEntity("Merge", TypeShip::MergeShip, Tags::MergeShip, {x, -2, 0}));
        scene.group->mergeShips.emplace_back(ships.back());
    }
    scene.Run(1);
    skill->GetTarget({});
    auto waves = scene.Shots();
    ASSERT_EQ(waves.size(), 1u);
    ExpectNear(waves[0]->transform().position(), {0, -3.5f, 0});
    EXPECT_FLOAT_EQ(waves[0]->aoe(), 250);
    EXPECT_FLOAT_EQ(waves[0]->GetBulletInfo<BulletInfo>()->speed, 0) << "not shot";
    for (EntityController* ship : ships) {
        auto* haste = ship->node()->GetComponent<TempBuffAttackSpeed>();
        ASSERT_NE(haste, nullptr);
        EXPECT_FLOAT_EQ(haste->time, 4);
        EXPECT_FLOAT_EQ(haste->decreaseMultiply, 2);
        EXPECT_EQ(haste->effect, "Spark");
    }
    skill->cooldown = 0;
    skill->GetTarget({});
    // The haste component is not looked up and renewed; a second use within its 4 s puts another
    // one beside it.
    EXPECT_EQ(ships[0]->node()->GetComponents<TempBuffAttackSpeed>().size(), 2u) << "each use adds its own";
}

TEST_F(Catalogue, DronesChaseTheFirstTarget) {
    auto* skill = scene.Ship<DroneSkillController>(false);
    for (int i = 0; i < 2; ++i) {
        auto* drone = skill->node()->AddChild("Drone")->AddComponent<VillanAircraftMovement>();
        // A value other than 0 is set first, so that the reset by the use can be noticed.
        drone->returnTime = 3;
        skill->listDrone.emplace_back(drone);
    }
    EntityController* a = Enemy("A", {-1, 2, 0});
    EntityController* b = Enemy("B", {1, 2, 0});
    scene.Run(1);
    skill->GetTarget({a, b});
    for (const auto& drone : skill->listDrone) {
        EXPECT_EQ(drone->target.get(), a->node());
        EXPECT_FLOAT_EQ(drone->returnTime, 0);
    }
}

// The boost is a single value on the game, raised from 100 to 150 and put back by the skill. A
// stat update is announced at both ends.
TEST_F(Catalogue, AttackSpeedRunsThePlayerAt150PercentForTheDuration) {
    auto* skill = scene.Ship<AttackSpeedSkillController>(false);
    scene.Row().duration = 2;
    auto* effect = skill->node()->AddChild("Speed")->AddComponent<engine::ParticleSystem>();
    // With no automatic start, playing proves that the skill started the effect; with the loop on,
    // stopping proves that the skill ended it.
    effect->playOnAwake = false;
    effect->loop = true;
    skill->spdEffect = effect;
    scene.Run(1);
    skill->GetTarget({});
    EXPECT_EQ(Drovik::_BaseBehaviour::Game()->attackSpeedMultiply, 150);
    EXPECT_EQ(scene.events->Count(Drovik::EventName::GAMEPLAY_UP_STATS), 1);
    EXPECT_TRUE(effect->isPlaying());
    Wait(1.9);
    EXPECT_EQ(Drovik::_BaseBehaviour::Game()->attackSpeedMultiply, 150);
    Wait(0.2);
    EXPECT_EQ(Drovik::_BaseBehaviour::Game()->attackSpeedMultiply, 100);
    EXPECT_EQ(scene.events->Count(Drovik::EventName::GAMEPLAY_UP_STATS), 2);
    EXPECT_FALSE(effect->isPlaying());
    Wait(1);
    EXPECT_EQ(scene.events->Count(Drovik::EventName::GAMEPLAY_UP_STATS), 2) << "ends once";
}

// The boost lives outside the ship, so a ship that is switched off or destroyed in the middle of
// it has to put the value back, or the player would keep the 150.
TEST(AttackSpeedSkill, ABoostEndsWithTheShipThatCarriesIt) {
    struct Case {
        const char* how;
        void (*end)(engine::World&, engine::Node*);
    };
    const Case cases[] = {
        {"recycled", [](engine::World&, engine::Node* ship) { ship->SetActive(false); }},
        {"destroyed", [](engine::World& world, engine::Node* ship) { world.Destroy(ship); }},
    };
    for (const Case& c : cases) {
        // Each case gets a scene of its own, since the ship is gone afterwards and the count of
        // events must start from zero.
        SkillScene fresh;
        auto* skill = fresh.Ship<AttackSpeedSkillController>(false);
        // Five seconds are far longer than the frames run here, so the end cannot come from the
        // timer.
        fresh.Row().duration = 5;
        fresh.Run(1);
        skill->GetTarget({});
        ASSERT_EQ(Drovik::_BaseBehaviour::Game()->attackSpeedMultiply, 150) << c.how;
        // The skill sits on a child, so its parent is the ship. After this call the skill pointer
        // may be dead and is not used again.
        c.end(fresh.world, skill->node()->parent());
        fresh.Run(1);
        EXPECT_EQ(Drovik::_BaseBehaviour::Game()->attackSpeedMultiply, 100) << c.how;
        EXPECT_EQ(fresh.events->Count(Drovik::EventName::GAMEPLAY_UP_STATS), 2) << c.how;
    }
}

// The bombs need no targets: the row gives their number and each picks its own landing point.
TEST_F(Catalogue, TheBomberCrossesTheScreenAndDropsItsBombsOnRandomPointsOfTheUpperView) {
    auto* skill = scene.Ship<BomberDrop>(false);
    scene.Row().skillProjectile = 4;
    scene.Row().skillMultiply = 2;
    engine::Node* plane = skill->node()->AddChild("Plane");
    skill->planeTrans = plane;
    scene.Run(1);
    skill->GetTarget({});
    ExpectNear(plane->transform().localPosition(), {0, -15, 0});
    // The bombs fall a tenth of a second apart, the first after 1.05 s. By 1.45 s all four are
    // out.
    Wait(1.05);
    EXPECT_TRUE(scene.Shots().empty());
    Wait(0.1);
    EXPECT_EQ(scene.Shots().size(), 1u);
    Wait(0.3);
    auto bombs = scene.Shots();
    ASSERT_EQ(bombs.size(), 4u);
    for (BulletCollideController* bomb : bombs) {
        const engine::Vector3 at = bomb->transform().position();
        EXPECT_FLOAT_EQ(at.y, 6) << "above the view's top edge (5)";
        // The view is 5 units high from its centre and 2.8125 to each side. The bombs keep 0.2
        // away from the sides.
        EXPECT_GE(at.x, -2.8125f + 0.2f);
        EXPECT_LE(at.x, 2.8125f - 0.2f);
        EXPECT_FLOAT_EQ(bomb->targetPos.x, at.x) << "falls straight down";
        // Landing points lie between the middle of the view and its top edge.
        EXPECT_GE(bomb->targetPos.y, 0);
        EXPECT_LE(bomb->targetPos.y, 5);
        ExpectNear(bomb->transform().up(), {0, -1, 0}, "turned upside down");
        EXPECT_EQ(bomb->damage->physicDamage, BigInteger(2)) << "the aircraft-borne damage: 1 × 2";
    }
    // About 4 s after the use the plane has gone from 15 below to 15 above the centre.
    Wait(2.6);
    EXPECT_NEAR(plane->transform().position().y, 15, 1e-3);
}
