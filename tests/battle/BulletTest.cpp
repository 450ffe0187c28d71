/*
 * Checks the basic bullet through its whole life: the shot, the flight, the strike by ray cast,
 * recycling and reuse from the pool, and then the movers that carry it. Bullets come either from a
 * shooter's Attack or from Fire, which clones and equips one by hand, and the scene is then run in
 * 0.02 s steps. At speed 5 a bullet covers 0.1 a step, from which most step counts here follow.
 * The pool is shared state: a spent bullet is handed out again, so nothing from its last life may
 * remain on it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/ArcBulletInfo.h"
#include "battle/EffectAttackController.h"
#include "battle/FullArcMoveController.h"
#include "battle/SplashController.h"
#include "core/TemplateHelper.h"
#include "engine/Time.h"
#include "support/ShotScene.h"

using Drovik::BigInteger;
using Drovik::Tags;

namespace {

// A bullet cloned by hand: tagged, carrying `physic` damage, aimed at `target`.
BulletController* Fire(const std::string& tag, engine::Vector3 from, engine::Transform* target, int physic = 10,
                       bool isMiss = false) {
    engine::Node* n = Drovik::TemplateHelper::Clone(ShotScene::BULLET);
    // The tag decides which layer the bullet's ray cast looks for, so it is set before the shot.
    n->SetTag(tag);
    n->transform().SetPosition(from);
    auto* bullet = n->GetComponent<BulletController>();
    auto record = std::make_shared<BulletInfo>();
    record->timeDestroy = 0.1f;
    bullet->SetBulletInfo(record);
    auto damage = std::make_shared<RealDamge>();
    damage->physicDamage = physic;
    damage->isMiss = isMiss;
    bullet->SetDamage(damage);
    // Shoot works out the direction from where the bullet stands, so the position comes before it,
    // and turning the node to that direction has to come after.
    bullet->Shoot(target);
    n->transform().SetUp(bullet->direction);
    return bullet;
}

BigInteger HP(EntityController* e) { return e->hpController->CurrentHP(); }

}  // namespace

TEST(Bullet, FliesHitsByRayCastAndIsRecycled) {
    ShotScene scene;
    EntityController* enemy = scene.Target("Enemy", Tags::Enemy, {0, 3, 0}, 100);
    auto* shooter = scene.AddShooter("Ship", Tags::MergeShip, {0, -2, 0}, 10);
    scene.Run(1);
    shooter->Attack(&enemy->transform());
    BulletController* bullet = scene.world.FindObjectOfType<BulletController>();
    ASSERT_NE(bullet, nullptr);

    scene.Run(20);
    // From -2, 20 × 0.1 = 2 units bring it to y 0.
    EXPECT_NEAR(bullet->transform().position().y, 0, 1e-3) << "20 steps of 5 × 0.02";
    EXPECT_EQ(HP(enemy), 100);
    // Fifty steps in all would carry it to y 3, but it meets the edge after about 45 and spends
    // the rest out of play.
    scene.Run(30);  // the ray cast reaches the box's lower edge at y 2.5
    EXPECT_EQ(HP(enemy), 90) << "struck once";
    EXPECT_FALSE(bullet->node()->activeSelf()) << "recycled by its impact";
    EXPECT_EQ(scene.world.templates().PoolSize(ShotScene::BULLET), 1u);
    EXPECT_EQ(scene.LiveBullets(ShotScene::BULLET), 0);

    // The impact effect played where the bullet struck, on its own.
    engine::ParticleSystem* impact = nullptr;
    for (auto* p : scene.world.FindObjectsOfType<engine::ParticleSystem>())
        if (!p->node()->parent()) impact = p;
    ASSERT_NE(impact, nullptr);
    EXPECT_TRUE(impact->isPlaying());
    EXPECT_NEAR(impact->transform().position().y, 2.45f, 0.06f);
    scene.Run(30);
    // The argument includes inactive objects, so the effect under the pooled bullet is counted as
    // well.
    EXPECT_EQ(scene.world.FindObjectsOfType<engine::ParticleSystem>(true).size(), 1u)
        << "the stand-in goes when its play ends; the template's own effect stays";

    // The next shot reuses the pooled bullet, which starts over from the muzzle.
    shooter->isAllowAttack = true;
    shooter->Attack(&enemy->transform());
    EXPECT_TRUE(bullet->node()->activeSelf());
    EXPECT_EQ(bullet->transform().position(), (engine::Vector3{0, -2, 0}));
    scene.Run(50);
    EXPECT_EQ(HP(enemy), 80);
    EXPECT_EQ(scene.world.templates().PoolSize(ShotScene::BULLET), 1u);
}

TEST(Bullet, EachSideHitsOnlyTheOtherSidesLayer) {
    ShotScene scene;
    // Placed between the bullet's start and the enemy, so that the shot has to pass through it.
    EntityController* ally = scene.Target("Ally", Tags::Player, {0, 1, 0}, 100);
    EntityController* enemy = scene.Target("Enemy", Tags::Enemy, {0, 3, 0}, 100);
    scene.Run(1);
    BulletController* up = Fire(Tags::MergeShip, {0, -2, 0}, &enemy->transform());
    EXPECT_EQ(up->bulletLayerCast(), engine::Layers::GetMask("Enemy"));
    scene.Run(50);
    EXPECT_EQ(HP(ally), 100) << "a merge ship's bullet passes the player's side";
    EXPECT_EQ(HP(enemy), 90);

    // Starts above the enemy at y 3, so it crosses that one first. Forty steps take it 4 units
    // down, enough to reach the ally at y 1.
    BulletController* down = Fire(Tags::Enemy, {0, 4.8f, 0}, &ally->transform());
    EXPECT_EQ(down->bulletLayerCast(), engine::Layers::GetMask("Player"));
    scene.Run(40);
    EXPECT_EQ(HP(enemy), 90) << "an enemy's bullet passes enemies";
    EXPECT_EQ(HP(ally), 90);
}

TEST(Bullet, AMissPassesThroughAndGoesOnceOffScreen) {
    ShotScene scene;
    EntityController* enemy = scene.Target("Enemy", Tags::Enemy, {0, 3, 0}, 100);
    scene.Run(1);
    BulletController* bullet = Fire(Tags::Player, {0, 0, 0}, &enemy->transform(), 10, true);
    // 49 × 0.1 = 4.9, well beyond the enemy at 3 and just below the view's top at 5. Two more
    // steps make 5.1.
    scene.Run(49);
    EXPECT_EQ(HP(enemy), 100);
    EXPECT_TRUE(bullet->node()->activeSelf()) << "still on screen at y 4.9";
    EXPECT_FALSE(bullet->IsAutoDestroy());
    scene.Run(2);
    EXPECT_TRUE(bullet->IsAutoDestroy()) << "past the top";
    // The wait is 5 steps, so ten leave some room.
    scene.Run(10);  // 0.1 s of waiting
    EXPECT_FALSE(bullet->node()->activeSelf());
}

// Calls DealDamage directly and runs no steps, so neither flight nor ray cast plays a part in the
// numbers.
TEST(Bullet, StrikesNeverTwiceInARowAndMultipliesOnlyItsCopy) {
    ShotScene scene;
    EntityController* a = scene.Target("A", Tags::Enemy, {5, 0, 0}, 100);
    EntityController* b = scene.Target("B", Tags::Enemy, {-5, 0, 0}, 100);
    BulletController* bullet = Fire(Tags::Player, {0, -4, 0}, &a->transform());
    int done = 0;
    auto count = [&done] { ++done; };
    bullet->DealDamage(a->node(), count, 3);
    // Refused as a repeat: it takes no hit points and does not run the callback, which is why done
    // ends at 3 after four calls.
    bullet->DealDamage(a->node(), count, 3);
    EXPECT_EQ(HP(a), 70) << "the same object twice in a row is struck once";
    bullet->DealDamage(b->node(), count, 3);
    bullet->DealDamage(a->node(), count, 3);
    EXPECT_EQ(HP(a), 40);
    // If the factor had been written back into the record, the second strike would have dealt 90
    // and left B with 10.
    EXPECT_EQ(HP(b), 70) << "3 × 10 each time: the multiplier never compounds";
    EXPECT_EQ(bullet->damage->physicDamage, 10) << "the carried record is unchanged";
    EXPECT_EQ(done, 3);
    bullet->DealDamage(engine::RaycastHit2D{}, count, 1);
    EXPECT_EQ(done, 3) << "an empty hit strikes nothing";
}

TEST(Bullet, ARecycledBulletComesBackInItsTemplatesState) {
    ShotScene scene;
    EntityController* enemy = scene.Target("Enemy", Tags::Enemy, {0.5f, 0, 0}, 100);
    auto* shooter = scene.AddShooter("Ship", Tags::MergeShip, {-2, 0, 0}, 10, 1, ShotScene::ARC);
    // The shooter's record is replaced so that the bullet waits 0.2 s, or 10 steps, after its end.
    // That leaves time to look at the splash.
    auto arc = std::make_shared<ArcBulletInfo>();
    arc->timeDestroy = 0.2f;
    shooter->Info()->bulletInfo = arc;
    auto splash = std::make_shared<FightInfo>();
    // The range also shows up as the bullet's scale of 3 once the splash is attached.
    splash->maxAttackRange = 3;
    splash->attackSpeed = 1;
    splash->damage->physicDamage = 5;
    shooter->Info()->splashInfo = splash;
    shooter->Info()->fightBattleEffect = std::make_shared<FightBattleEffectInfo>();
    scene.Run(1);
    shooter->Attack(&enemy->transform());
    auto* bullet = scene.world.FindObjectOfType<ArcBulletController>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_FLOAT_EQ(arc->height, 0.25f) << "2.5 units × a vertical muzzle × 0.1";

    // It rises and falls back toward the aimed height, reports its end, and ends a step later.
    int steps = 0;
    // Bounded at 50 steps, so an arc that never came down would fail the assertion below instead
    // of hanging.
    while (!bullet->IsEndShoot() && steps < 50) {
        scene.Run(1);
        ++steps;
    }
    ASSERT_TRUE(bullet->IsEndShoot());
    // At this point the end has been reported but not carried out: the callback, which adds the
    // splash, belongs to the next step.
    EXPECT_FALSE(bullet->isAutoDestroy);
    EXPECT_EQ(bullet->node()->GetComponent<SplashController>(), nullptr);
    scene.Run(1);
    EXPECT_TRUE(bullet->isAutoDestroy);
    ASSERT_NE(bullet->node()->GetComponent<SplashController>(), nullptr) << "the shooter's end callback ran";
    EXPECT_EQ(bullet->transform().localScale(), (engine::Vector3{3, 3, 3}));
    EXPECT_EQ(HP(enemy), 95) << "the splash struck what is in its range; the arc itself struck nothing";
    scene.Run(3);
    EXPECT_EQ(bullet->node()->GetComponents<SplashController>().size(), 1u) << "the end runs once";
    EXPECT_EQ(HP(enemy), 95) << "one splash a second";

    scene.Run(10);  // 0.2 s after its end the bullet is recycled
    ASSERT_FALSE(bullet->node()->activeSelf());

    // Cloned directly and not through Fire, which would fill in the record, damage and target
    // before they could be seen empty.
    engine::Node* again = Drovik::TemplateHelper::Clone(ShotScene::ARC);
    ASSERT_EQ(again, bullet->node()) << "the pool hands the same bullet out";
    EXPECT_EQ(again->GetComponent<SplashController>(), nullptr);
    EXPECT_EQ(again->GetComponent<EffectAttackController>(), nullptr);
    EXPECT_EQ(again->transform().localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_FALSE(bullet->isAutoDestroy);
    EXPECT_FALSE(bullet->isEndShoot);
    EXPECT_EQ(bullet->damage, nullptr);
    EXPECT_EQ(bullet->bulletInfo, nullptr);
    EXPECT_FALSE(bullet->target);
    EXPECT_EQ(bullet->direction, engine::Vector3{});
    auto* mover = again->GetComponent<ArcMoveController>();
    EXPECT_EQ(mover->speed, 5) << "the template's speed";
    EXPECT_EQ(mover->height, 0);
    EXPECT_EQ(mover->speedY, 0);
    EXPECT_EQ(again->GetComponent<Drovik::AutoDestroy>()->timeCount, 0);

    // Made to end at once, it runs no callback of its last life.
    mover->speedY = -1;
    bullet->targetPos = again->transform().position();
    scene.Run(2);
    EXPECT_TRUE(bullet->isAutoDestroy);
    EXPECT_EQ(again->GetComponent<SplashController>(), nullptr);
}

TEST(Bullet, AnImpactRecyclesWithoutTheEndCallback) {
    ShotScene scene;
    EntityController* enemy = scene.Target("Enemy", Tags::Enemy, {0, 1, 0}, 100);
    BulletController* bullet = Fire(Tags::Player, {0, -1, 0}, &enemy->transform());
    int ended = 0;
    bullet->SetEndShoot([&ended](engine::Node*) { ++ended; });
    // Twenty steps would cover 2 units, and the enemy's lower edge is 1.5 away, so the strike
    // falls within them.
    scene.Run(20);
    EXPECT_EQ(HP(enemy), 90);
    EXPECT_FALSE(bullet->node()->activeSelf());
    EXPECT_EQ(ended, 0);
}

TEST(Movers, StepByTheirSpeedAndRememberWhatTheyWereTold) {
    ShotScene scene;
    engine::Node* n = scene.world.CreateNode("Boat");
    auto* mover = n->AddComponent<MoveController>();
    mover->SetSpeed(10);
    // Move is called directly, without a world step, so one call is exactly one step of movement.
    // The direction is not normalised: its length scales the distance.
    mover->Move({0, 2, 0});
    EXPECT_NEAR(n->transform().position().y, 0.4f, 1e-5) << "10 × 0.02 × a direction of length 2";
    mover->SetStop(true);
    mover->Move({1, 0, 0});
    EXPECT_EQ(mover->Direction(), (engine::Vector3{1, 0, 0})) << "stored while stopped";
    EXPECT_NEAR(n->transform().position().x, 0, 1e-6);

    engine::Time::SetTimeScale(0.5f);
    // Run at half scale, the step shrinks to 0.01 s, so the move below covers 10 × 0.01 = 0.1.
    scene.Run(1);
    mover->SetStop(false);
    mover->Move({1, 0, 0});
    EXPECT_NEAR(n->transform().position().x, 0.1f, 1e-5) << "the time scale slows the step";

    // The full arc flies along its own up axis, turning toward the direction.
    engine::Node* plane = scene.world.CreateNode("Plane");
    auto* turner = plane->AddComponent<FullArcMoveController>();
    turner->speed = 10;
    turner->lerpTime = 0;
    // The half time scale still holds, so 60 moves cover 6 units in all. The bound of 5 in x
    // leaves room for what is spent while turning from up to right.
    for (int i = 0; i < 60; ++i) turner->Move({1, 0, 0});
    EXPECT_NEAR(plane->transform().up().x, 1, 1e-3) << "turned to the direction";
    EXPECT_GT(plane->transform().position().x, 5);
}
