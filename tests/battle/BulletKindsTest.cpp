/*
 * Fires bullets of many kinds by hand at scripted targets and checks their flight, strikes,
 * effects and ends, in a world stepped 0.02 s at a time. A test registers a template with Kind,
 * clones a bullet from it with Spawn, usually aims it with Shoot, then runs steps and reads hit
 * points, transforms and played effects. Bullets leave play in ways the tests tell apart: an
 * ending through the loop runs the callback counted in ended, while a direct recycling or
 * destruction leaves that count alone. A template must be registered before Spawn clones it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/AircraftDetonate.h"
#include "battle/BlankBulletMove.h"
#include "battle/BulletCollideController.h"
#include "battle/BulletFallController.h"
#include "battle/BulletInfo.h"
#include "battle/ExplosionController.h"
#include "battle/FireBallController.h"
#include "battle/FullArcBulletController.h"
#include "battle/LaserBlastController.h"
#include "battle/LaserController.h"
#include "battle/LaserInfo.h"
#include "battle/ShockWave.h"
#include "battle/SkillBulletController.h"
#include "battle/SplitBulletController.h"
#include "battle/Thunder.h"
#include "core/TemplateHelper.h"
#include "engine/LineRenderer.h"
#include "modes/CameraShake.h"
#include "support/ShotScene.h"

using Drovik::BigInteger;
using Drovik::Tags;

namespace {

constexpr float PI = 3.14159265f;

// Reads the bar, not the entity's record, so the entity must have been given a bar.
BigInteger HP(EntityController* e) { return e->hpController->CurrentHP(); }

// Degrees the up axis is turned from world up about the screen normal (counter-clockwise +).
float UpAngle(const engine::Transform& t) { return std::atan2(-t.up().x, t.up().y) * 180 / PI; }

/// A shot scene whose camera can shake, with helpers to make bullet templates of a kind and to
/// fire them by hand.
class KindScene : public ShotScene {
public:
    // The base scene has already made the camera when this body runs. CameraShaking relies on the
    // component added here.
    KindScene() { camera->node()->AddComponent<Drovik::CameraShake>(); }

    /// A template of kind K: an attacker that delivers its strikes, self-recycling; `fit`
    /// fits the rest out.
    template <class K>
    void Kind(const std::string& name, std::function<void(engine::Node&, K&)> fit = {}) {
        // The factory keeps its own copy of fit, because it runs at later clones, long after Kind
        // has returned. What fit itself captures by reference must live as long as the scene does.
        // The shared components are added first, so fit can already reach them on the root.
        world.templates().Register(name, [fit](engine::Node& root) {
            root.AddComponent<AttackerController>();
            K* bullet = root.AddComponent<K>();
            root.AddComponent<Drovik::AutoDestroy>();
            if (fit) fit(root, *bullet);
        });
    }

    /// A clone of `name` at `at`, of the player's side, carrying `physic` damage and a record
    /// that recycles it 0.1 s after it may go; its end callback counts into `ended`.
    template <class K>
    K* Spawn(const std::string& name, engine::Vector3 at, int physic = 10,
             std::shared_ptr<BaseBulletInfo> record = std::make_shared<BulletInfo>()) {
        // The clone may be a pooled node from an earlier life, so the side, place, record, damage
        // and callback are set afresh here. The default record is built anew at each call, so two
        // bullets do not share one unless a caller passes the same pointer.
        engine::Node* n = Drovik::TemplateHelper::Clone(name);
        n->SetTag(Tags::Player);
        n->transform().SetPosition(at);
        auto* bullet = n->GetComponent<K>();
        // Written into a passed record too, over whatever the caller had put there. A test that
        // needs another time must set it after Spawn returns.
        record->timeDestroy = 0.1f;
        bullet->SetBulletInfo(record);
        auto damage = std::make_shared<RealDamge>();
        damage->physicDamage = physic;
        bullet->SetDamage(damage);
        // The callback holds the scene by pointer, and the counter is shared by the bullets of
        // that scene.
        bullet->SetEndShoot([this](engine::Node*) { ++ended; });
        return bullet;
    }

    // Takes a camera at x 0 and y 0 as resting, so a scene that moves its camera off that point
    // would read as shaking. Depth is ignored.
    bool CameraShaking() const {
        const engine::Vector3 at = camera->transform().position();
        return at.x != 0 || at.y != 0;
    }

    /// Steps until `done` holds, at most `limit` steps; answers the steps run.
    int RunUntil(const std::function<bool()>& done, int limit = 400) {
        // The condition is tested before the first step, so one that already holds answers 0. On a
        // timeout the answer equals limit, and nothing fails here: the caller has to check the
        // condition again. The default of 400 steps is 8 s of scene time.
        int steps = 0;
        while (!done() && steps < limit) {
            Run(1);
            ++steps;
        }
        return steps;
    }

    // Counts end callbacks over the whole scene, not per bullet. A test with several lives
    // compares running totals or resets it by hand.
    int ended = 0;
};

// With playOnAwake off, the effect does not start merely because the bullet was cloned, so a
// played effect shows that the bullet set it off. It lasts 0.5 s, or 25 steps.
engine::ParticleSystem* Impact(engine::Node& root) {
    auto* impact = root.AddChild("Impact")->AddComponent<engine::ParticleSystem>();
    impact->playOnAwake = false;
    impact->duration = 0.5f;
    return impact;
}

}  // namespace

// The target lies straight above while the launch points to the right, so a bullet that flew
// directly at it would keep x near 0 and fail the check on widest.
TEST(BulletKinds, AHomingBulletWaitsItsDelayThenCurvesOntoItsTargetAndStrikesOnce) {
    KindScene scene;
    EntityController* enemy = scene.Target("Enemy", Tags::Enemy, {0, 3, 0}, 100);
    scene.Kind<FullArcBulletController>("Homing", [](engine::Node& root, FullArcBulletController& b) {
        b.delayFire = 0.1f;
        b.impactEffect = Impact(root);
        auto* mover = root.AddComponent<FullArcMoveController>();
        mover->speed = 5;
        mover->lerpTime = 0.5f;
    });
    // Entities start on the step after they are added, so the scene runs once before the shot. The
    // tests below do the same.
    scene.Run(1);
    auto* bullet = scene.Spawn<FullArcBulletController>("Homing", {0, -3, 0});
    bullet->transform().SetUp({1, 0, 0});  // launched sideways
    bullet->Shoot(&enemy->transform());

    // Four steps are 0.08 s, just short of the 0.1 s delay.
    scene.Run(4);
    EXPECT_EQ(bullet->transform().position(), (engine::Vector3{0, -3, 0})) << "still waiting its delay";
    float widest = 0;
    // The condition doubles as a probe: it runs before each step and records the largest x reached
    // so far, then reports whether the bullet has left play.
    scene.RunUntil([&] {
        widest = std::max(widest, bullet->transform().position().x);
        return !bullet->node()->activeSelf();
    });
    EXPECT_GT(widest, 0.3f) << "it swung out along its launch before turning in";
    EXPECT_EQ(HP(enemy), 90);
    EXPECT_EQ(scene.PlayedEffects(), 1);
    EXPECT_EQ(scene.ended, 0) << "recycled by its impact";

    // A pooled homing bullet waits its delay again.
    auto* again = scene.Spawn<FullArcBulletController>("Homing", {0, -3, 0});
    // Getting the same pointer back proves that the pool was used. Without that, the delay below
    // would merely be a new clone's value, not one restored after a countdown.
    ASSERT_EQ(again, bullet);
    EXPECT_FLOAT_EQ(again->delayFire, 0.1f);
}

// The bomb is aimed at a point, not at an entity, and an enemy stands in its column to show that
// falling past does no damage.
TEST(BulletKinds, AFallingBombLandsOnItsMarkEndsThereAndTakesTheMarkAway) {
    KindScene scene;
    EntityController* below = scene.Target("Below", Tags::Enemy, {1, 2, 0}, 100);
    // An empty node is enough for a mark: the test looks at its position and whether it is active.
    scene.world.templates().Register("Aim", [](engine::Node&) {});
    scene.Kind<BulletFallController>("Bomb", [](engine::Node& root, BulletFallController& b) {
        b.aimTrans = "Aim";
        b.delayFall = 0.1f;
        b.impactEffect = Impact(root);
        root.AddComponent<MoveController>()->speed = 5;
    });
    scene.Run(1);
    auto* bomb = scene.Spawn<BulletFallController>("Bomb", {1, 6, 0});
    bomb->ShootTarget({1, -1, 0});
    // Kept as a plain pointer, since the mark has to be examined after the bomb has dealt with it.
    engine::Node* mark = bomb->aim.get();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->transform().position(), (engine::Vector3{1, -1, 0}));
    EXPECT_FALSE(bomb->IsAutoDestroy()) << "above the view, but within twice its height";

    // Three steps are 0.06 s, within the 0.1 s delay.
    scene.Run(3);
    EXPECT_EQ(bomb->transform().position().y, 6) << "waiting its delay";
    scene.RunUntil([&] { return bomb->isEndShoot; });
    ASSERT_TRUE(bomb->isEndShoot);
    const float y = bomb->transform().position().y;
    // The fall is 5 × 0.02 = 0.1 a step and the mark is at -1. Reaching -1.0 and making one more
    // move gives -1.1. If rounding leaves the bomb a hair above -1, one step more gives -1.2, so
    // the two bounds admit both.
    EXPECT_LE(y, -1.09f);
    EXPECT_GT(y, -1.21f) << "it ends on the step after it reached the mark's height, that step's move made";
    EXPECT_NEAR(bomb->transform().up().y, -1, 1e-4) << "it points along its fall";
    EXPECT_FALSE(mark->activeSelf()) << "the mark is gone";
    EXPECT_EQ(scene.PlayedEffects(), 1);
    EXPECT_EQ(HP(below), 100) << "it strikes nothing on its way; its shooter's splash does";
    EXPECT_EQ(scene.ended, 0);
    scene.Run(1);
    EXPECT_EQ(scene.ended, 1) << "the end callback runs a step later";

    // A bomb taken out of play before it lands takes its mark with it.
    scene.Run(10);
    // Destroyed below without a single step, so the mark has to go by the removal itself and not
    // by a landing.
    auto* second = scene.Spawn<BulletFallController>("Bomb", {0, 6, 0});
    second->ShootTarget({0, 0, 0});
    engine::Node* secondMark = second->aim.get();
    ASSERT_NE(secondMark, nullptr);
    Drovik::TemplateHelper::Destroy(second->node());
    EXPECT_FALSE(secondMark->activeSelf());
}

TEST(BulletKinds, ASkillBulletEndsOnTheFirstThingItMayAttackAndLeavesTheDamageToItsCaster) {
    KindScene scene;
    EntityController* shield = scene.Target("Shield", Tags::EnemyCantBeAttack, {0, 0, 0}, 100);
    // The shield is put on the enemy layer, so the layer cannot be what lets the bullet through.
    // What sets it apart from the real enemy is its tag.
    shield->node()->SetLayer(engine::Layers::NameToLayer("Enemy"));
    EntityController* enemy = scene.Target("Enemy", Tags::Enemy, {0, 3, 0}, 100);
    scene.Kind<SkillBulletController>("Skill", [](engine::Node& root, SkillBulletController& b) {
        b.impactEffect = Impact(root);
        root.AddComponent<MoveController>()->speed = 5;
    });
    scene.Run(1);
    auto* bullet = scene.Spawn<SkillBulletController>("Skill", {0, -3, 0});
    bullet->Shoot(&enemy->transform());
    scene.RunUntil([&] { return bullet->isEndShoot; });
    ASSERT_TRUE(bullet->isEndShoot);
    // The shield stands at y 0, on the straight way from -3 to the enemy at 3. An end above 2.3
    // therefore means that the bullet went through it and stopped near the enemy's lower edge at
    // 2.5.
    EXPECT_GT(bullet->transform().position().y, 2.3f) << "it passed what may not be attacked";
    EXPECT_EQ(HP(enemy), 100);
    EXPECT_EQ(HP(shield), 100);
    EXPECT_EQ(scene.PlayedEffects(), 1);
    scene.Run(2);
    EXPECT_EQ(scene.ended, 1) << "ended through the loop, not recycled at the contact";
    // Two steps are 0.04 s, less than the record's 0.1 s, so the ended bullet is still in play.
    EXPECT_TRUE(bullet->node()->activeSelf());
}

TEST(BulletKinds, ASplitBulletFansItsChildrenOutTwentyFourDegreesApartAndEndsAtOnce) {
    struct Row {
        int numberTarget;
        std::vector<float> angles;
    };
    // Angles are listed in the order the children are made: the centre first, then pairs to the
    // left and right, each pair 24 degrees further out. For five targets, child 3 is at 48 and
    // child 4 at -48. A count of zero makes no child, yet the parent still ends.
    const std::vector<Row> rows = {
        {0, {}}, {1, {0}}, {3, {0, 24, -24}}, {5, {0, 24, -24, 48, -48}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.numberTarget);
        KindScene scene;
        EntityController* enemy = scene.Target("Enemy", Tags::Enemy, {0, 4, 0}, 100);
        scene.Kind<FullArcBulletController>("Child", [](engine::Node& root, FullArcBulletController&) {
            root.AddComponent<FullArcMoveController>()->speed = 5;
        });
        // Holding row by reference is sound because the scene is made inside the loop body and is
        // gone before the next row.
        scene.Kind<SplitBulletController>("Split", [&row](engine::Node&, SplitBulletController& b) {
            b.bulletPrefab = "Child";
            b.numberTarget = row.numberTarget;
        });
        scene.Run(1);
        auto record = std::make_shared<BulletInfo>();
        record->aoe = 1.5f;
        auto* split = scene.Spawn<SplitBulletController>("Split", {0, -2, 0}, 10, record);
        // Changed from the tag that Spawn gives, and before Shoot, so a child with this tag must
        // have taken it from its parent.
        split->node()->SetTag(Tags::MergeShip);
        // Magic damage and critical rate are made non-zero so that the zeros expected on the
        // children show that these were left behind, not that there was nothing to copy.
        split->damage->magicDamage = 7;
        split->damage->critRate = 50;
        split->Shoot(&enemy->transform());
        scene.Run(1);
        EXPECT_TRUE(split->isAutoDestroy) << "it ends on its first step";
        EXPECT_EQ(scene.ended, 1);

        std::vector<FullArcBulletController*> children;
        // The children are compared by index with the row's angles, so this relies on the search
        // returning them in the order they were made.
        for (auto* b : scene.world.FindObjectsOfType<FullArcBulletController>()) children.push_back(b);
        ASSERT_EQ(children.size(), row.angles.size());
        for (size_t j = 0; j < children.size(); ++j) {
            FullArcBulletController* child = children[j];
            // The target is straight above the muzzle, so the fan's centre is at 0 degrees and the
            // listed angles can be compared directly.
            EXPECT_NEAR(UpAngle(child->transform()), row.angles[j], 1e-3) << j;
            EXPECT_EQ(child->transform().position(), (engine::Vector3{0, -2, 0}));
            EXPECT_EQ(child->node()->tag(), Tags::MergeShip);
            EXPECT_FLOAT_EQ(child->aoe(), 1.5f);
            EXPECT_EQ(child->damage->physicDamage, 10);
            EXPECT_EQ(child->damage->magicDamage, 0) << "only the physic amount goes on";
            EXPECT_EQ(child->damage->critRate, 0);
            EXPECT_TRUE(child->target == enemy->node());
        }
    }
}

TEST(BulletKinds, AFireballStrikesBossesThreeTimesAsHard) {
    struct Row {
        TypeShip type;
        int dealt;
    };
    // Not every expedition type counts as a boss: the hydra takes the plain 10, like an ordinary
    // enemy. The others take 3 × 10 = 30 and are left with 70.
    const std::vector<Row> rows = {
        {TypeShip::Boss, 30},
        {TypeShip::ExpeditionGemBoss, 30},
        {TypeShip::ExpeditionCrystalBoss, 30},
        {TypeShip::ExpeditionBaseSiege, 30},
        {TypeShip::ExpeditionHydra, 10},
        {TypeShip::Enemy, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        KindScene scene;
        EntityController* target = scene.Target("Target", Tags::Enemy, {0, 2, 0}, 100);
        target->typeShip = row.type;
        scene.Kind<FireBallController>("Fireball", [](engine::Node& root, FireBallController&) {
            root.AddComponent<MoveController>()->speed = 5;
        });
        scene.Run(1);
        auto* fireball = scene.Spawn<FireBallController>("Fireball", {0, -2, 0});
        fireball->Shoot(&target->transform());
        scene.RunUntil([&] { return !fireball->node()->activeSelf(); });
        EXPECT_EQ(HP(target), 100 - row.dealt);
        // Tripling the carried record itself would leave 30 here, and a further strike would start
        // from that.
        EXPECT_EQ(fireball->damage->physicDamage, 10) << "the carried record is unchanged";
    }
}

TEST(BulletKinds, ADetonatingAircraftDivesAtTheWavesFirstEnemyAndKeepsItsCourseOnceTheWaveIsEmpty) {
    KindScene scene;
    EntityController* first = scene.Target("First", Tags::Enemy, {2, 3, 0}, 100);
    EntityController* second = scene.Target("Second", Tags::Enemy, {-2, 3, 0}, 100);
    scene.Kind<AircraftDetonate>("Dive", [](engine::Node& root, AircraftDetonate& b) {
        b.impactEffect = Impact(root);
        root.AddComponent<MoveController>()->speed = 5;
    });
    scene.Run(1);
    // The order matters: First heads the list, while the shot below is aimed at Second. Damage on
    // First can therefore only come from the plane turning.
    scene.waves->enemies = {first, second};
    auto* plane = scene.Spawn<AircraftDetonate>("Dive", {0, -3, 0});
    plane->Shoot(&second->transform());
    scene.RunUntil([&] { return !plane->node()->activeSelf(); });
    EXPECT_EQ(HP(first), 90) << "it turned onto the wave's first enemy";
    EXPECT_EQ(HP(second), 100);

    scene.waves->enemies.clear();
    // A bare node without hit points, placed above the view's top at 5, gives the plane a course
    // that leads it out of the scene.
    engine::Node* far = scene.world.CreateNode("Far");
    far->transform().SetPosition({-2, 10, 0});
    auto* lone = scene.Spawn<AircraftDetonate>("Dive", {0, -3, 0});
    lone->Shoot(&far->transform());
    // Copied before any step, so the later comparison covers the whole flight, including the step
    // on which the target is dropped.
    const engine::Vector3 course = lone->direction;
    scene.Run(1);
    scene.waves->enemies = {first};  // too late: without a target it no longer turns
    scene.Run(20);
    EXPECT_FALSE(lone->target);
    EXPECT_EQ(lone->direction, course);
    EXPECT_EQ(HP(first), 90);
    // It flies on past the view's edge and, with nothing to turn it back, goes.
    scene.RunUntil([&] { return !lone->node()->activeSelf(); });
    EXPECT_FALSE(lone->node()->activeSelf());
    EXPECT_GT(lone->transform().position().y, 5) << "it left over the top";
    EXPECT_EQ(HP(second), 100);
}

TEST(BulletKinds, ALaserBlastWidensHoldsNarrowsAndGoesAtThreeSecondsWhileItSweeps) {
    KindScene scene;
    EntityController* ahead = scene.Target("Ahead", Tags::Enemy, {0, -1, 0}, 100);
    // Seen from the muzzle at (0, -4) this is (-1.5, 2.6): 3 units away and 30 degrees to the
    // left. The beam's centre line, turning 20 degrees a second, gets there at 1.5 s, when it is
    // at full width. At the start it points well clear of this target.
    EntityController* aside = scene.Target("Aside", Tags::Enemy, {-1.5f, -1.4f, 0}, 100);
    engine::Node* aim = scene.world.CreateNode("Aim");
    scene.Kind<LaserBlastController>("Blast", [](engine::Node& root, LaserBlastController& b) {
        auto* box = root.AddComponent<engine::BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({1, 6});
        // The offset is half the length, so the box begins at the muzzle and reaches 6 units
        // ahead, from y -4 to y 2 before it turns.
        box->SetOffset({0, 3});
        b.lineRenderer = root.AddComponent<engine::LineRenderer>();
        auto* particle = root.AddChild("Glow")->AddComponent<engine::ParticleSystem>();
        particle->playOnAwake = false;
        particle->loop = true;
        b.particle = particle;
    });
    scene.Run(1);
    auto* blast = scene.Spawn<LaserBlastController>("Blast", {0, -4, 0});
    blast->Shoot(&aim->transform());
    EXPECT_TRUE(blast->particle->isPlaying());
    EXPECT_EQ(blast->lineRenderer->GetPosition(0), (engine::Vector3{0, -4, 0}));
    // The far point is ten times the vector (0, 4, 0) from muzzle to aim, without the muzzle's
    // position added, which would have given 36.
    EXPECT_EQ(blast->lineRenderer->GetPosition(1), (engine::Vector3{0, 40, 0})) << "ten times the way to the aim";
    // The beam's node is destroyed at the end, so its life is asked through this reference. The
    // raw pointers may not be used after that.
    engine::Ref<engine::Node> beam(blast->node());
    auto* box = blast->GetComponent<engine::BoxCollider2D>();

    scene.Run(1);
    EXPECT_EQ(HP(ahead), 90) << "struck as the beam appears over it";
    EXPECT_TRUE(scene.CameraShaking());
    EXPECT_EQ(HP(aside), 100);

    // Seconds alive → beam width: full from 1 to 2 s, none at 3 s.
    const std::vector<std::pair<int, float>> widths = {
        {25, 0.5f}, {50, 1}, {75, 1}, {99, 1}, {125, 0.5f}, {145, 0.1f},
    };
    // One step has already run, and the table counts steps from the shot. Each pass runs just the
    // difference: 24 steps to reach 25, then 25 to reach 50.
    int step = 1;
    for (const auto& [at, width] : widths) {
        scene.Run(at - step);
        step = at;
        SCOPED_TRACE(at);
        EXPECT_NEAR(blast->lineRenderer->startWidth, width, 0.03f);
        // The collider is half as wide as the drawn line: at step 25, or 0.5 s, the line is 0.5
        // wide and the box 0.25.
        EXPECT_NEAR(box->size().x, 0.5f * width, 0.015f);
        EXPECT_FLOAT_EQ(box->size().y, 6) << "its length never changes";
        // The angle is compared with the beam's own clock instead of the step count, so a one-step
        // offset between the two does not matter.
        EXPECT_NEAR(UpAngle(blast->transform()), 20 * blast->time, 0.05f) << "turning 20 degrees a second";
        const engine::Vector3 reach = blast->lineRenderer->GetPosition(1);
        // Measured from the origin, not from the muzzle, because the far point holds a scaled
        // direction.
        EXPECT_NEAR(std::atan2(-reach.x, reach.y) * 180 / PI, 20 * blast->time, 0.05f);
    }
    EXPECT_EQ(HP(aside), 90) << "swept over as it turned";
    EXPECT_EQ(HP(ahead), 90);
    EXPECT_EQ(scene.ended, 0) << "it never ends through the loop";
    scene.Run(3);
    EXPECT_TRUE(beam.alive()) << "at 2.96 s";
    // 145 + 3 + 4 = 152 steps, or 3.04 s. A recycled node would still be alive here, merely
    // inactive.
    scene.Run(4);
    EXPECT_FALSE(beam.alive()) << "destroyed at 3 s, not recycled";
}

TEST(BulletKinds, ALaserTicksAlongItsLineUntilItsTimeIsUp) {
    auto fire = [](KindScene& scene, EntityController* aim) {
        auto record = std::make_shared<LaserInfo>();
        record->timeDelayHit = 0.1f;
        auto* laser = scene.Spawn<LaserController>("Laser", {0, -3, 0}, 10, record);
        // Set after Spawn, which writes 0.1 into the record it is given.
        record->timeDestroy = 0.5f;
        laser->Shoot(&aim->transform());
        return laser;
    };
    auto kind = [](KindScene& scene) { scene.Kind<LaserController>("Laser"); };

    // Two enemies on the line take turns as the last one struck, so the rule against striking the
    // same object twice in a row does not block later ticks.
    KindScene two;
    kind(two);
    EntityController* near = two.Target("Near", Tags::Enemy, {0, 0, 0}, 1000);
    EntityController* far = two.Target("Far", Tags::Enemy, {0, 3, 0}, 1000);
    // Stands between the two enemies, so the beam passes over it on the way to the far one.
    EntityController* ally = two.Target("Ally", Tags::Player, {0, 1.5f, 0}, 1000);
    two.Run(1);
    LaserController* laser = fire(two, near);
    EXPECT_NEAR(laser->transform().up().y, 1, 1e-5);
    // Five steps are 0.1 s, exactly the delay, and the tick has not fallen yet. The two steps
    // after it bring the total to 0.14 s.
    two.Run(5);
    EXPECT_EQ(HP(near), 1000) << "the first tick waits its delay";
    two.Run(2);
    EXPECT_EQ(HP(near), 990);
    EXPECT_EQ(HP(far), 990) << "it strikes through to everything on its line";
    const int steps = two.RunUntil([&] { return two.ended > 0; });
    // With the 7 steps already run this makes about 26 steps, or 0.52 s.
    EXPECT_NEAR(steps, 19, 2) << "about 0.5 s lit in all";
    EXPECT_EQ(HP(near), HP(far));
    EXPECT_EQ(HP(near), 970) << "three ticks in its half second";
    EXPECT_EQ(HP(ally), 1000) << "the side rule holds";

    // A beam over a single enemy strikes it on its first tick only: a damage source never
    // strikes the same object twice in a row.
    KindScene one;
    kind(one);
    EntityController* only = one.Target("Only", Tags::Enemy, {0, 0, 0}, 1000);
    one.Run(1);
    fire(one, only);
    one.RunUntil([&] { return one.ended > 0; });
    EXPECT_EQ(HP(only), 990);
}

TEST(BulletKinds, ABoltStrikesItsTargetDirectlyAndAMissedOneGoes) {
    KindScene scene;
    // Three across and four up make a distance of 5. That gives the scale of 5 and the x part of
    // the up axis, 3 / 5 = 0.6, expected below.
    EntityController* enemy = scene.Target("Enemy", Tags::Enemy, {3, 4, 0}, 100);
    scene.Kind<Thunder>("Bolt", [](engine::Node& root, Thunder& b) { b.thunder = root.AddChild("Visual"); });
    scene.Run(1);
    auto* bolt = scene.Spawn<Thunder>("Bolt", {0, 0, 0});
    bolt->Shoot(&enemy->transform());
    scene.Run(1);
    EXPECT_EQ(HP(enemy), 90);
    EXPECT_EQ(bolt->thunder->transform().localScale(), (engine::Vector3{5, 5, 5})) << "stretched over the distance";
    EXPECT_NEAR(bolt->transform().up().x, 0.6f, 1e-5);
    EXPECT_FALSE(bolt->target);
    // The strike and the end callback fall on successive steps.
    scene.Run(1);
    EXPECT_EQ(scene.ended, 1);

    // A missed bolt can never strike: it leaves play instead of waiting for good, without
    // its end callback.
    scene.Run(10);
    auto* missed = scene.Spawn<Thunder>("Bolt", {0, 0, 0});
    missed->damage->isMiss = true;
    missed->Shoot(&enemy->transform());
    scene.Run(3);
    // Separates the two ways out: the bolt is marked for recycling without having ended, which is
    // why the count stays at 1, the first bolt's.
    EXPECT_FALSE(missed->isEndShoot);
    EXPECT_TRUE(missed->IsAutoDestroy());
    scene.Run(10);
    EXPECT_FALSE(missed->node()->activeSelf());
    EXPECT_EQ(HP(enemy), 90);
    EXPECT_EQ(scene.ended, 1);
}

TEST(BulletKinds, AShockWavePlaysWhereItStandsAndEndsASecondLater) {
    KindScene scene;
    scene.Kind<ShockWave>("Wave", [](engine::Node& root, ShockWave& b) { b.impactEffect = Impact(root); });
    scene.Run(1);
    // The second pass repeats the timing after a recycling, so a clock or effect state left over
    // from the first life would show.
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        scene.ended = 0;
        auto* wave = scene.Spawn<ShockWave>("Wave", {1, 2, 0});
        scene.Run(1);
        EXPECT_EQ(scene.PlayedEffects(), 1) << "played as it starts";
        // 1 + 48 = 49 steps are 0.98 s, and the four that follow make 53 steps, or 1.06 s. The end
        // is thus held between those two times.
        scene.Run(48);
        EXPECT_EQ(scene.ended, 0) << "at 0.98 s";
        scene.Run(4);
        EXPECT_EQ(scene.ended, 1) << "by 1.06 s";
        // These 1.2 s cover the 0.1 s until recycling and the 0.5 s effect, so the next life
        // counts its own effect alone.
        scene.Run(60);  // recycled, and its effect over
        EXPECT_FALSE(wave->node()->activeSelf());
    }
}

TEST(BulletKinds, AContactBulletStrikesEachEnemyItTouchesAndShakesTheCamera) {
    KindScene scene;
    EntityController* a = scene.Target("A", Tags::Enemy, {0, 2, 0}, 100);
    EntityController* b = scene.Target("B", Tags::Enemy, {-2, 2, 0}, 100);
    EntityController* ally = scene.Target("Ally", Tags::Player, {2, 2, 0}, 100);
    scene.Kind<BulletCollideController>("Sweep", [](engine::Node& root, BulletCollideController&) {
        root.AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    });
    scene.Run(1);
    auto* sweep = scene.Spawn<BulletCollideController>("Sweep", {0, -3, 0});
    // Puts the bullet on a spot for one step and then takes it away, so that the next call is a
    // new contact. The shake must be read before the ten steps, which let it die down.
    auto touch = [&](engine::Vector3 at) {
        sweep->transform().SetPosition(at);
        scene.Run(1);
        const bool shook = scene.CameraShaking();
        sweep->transform().SetPosition({0, -3, 0});
        scene.Run(10);  // apart, and the shake over
        return shook;
    };
    EXPECT_TRUE(touch(a->transform().position()));
    EXPECT_EQ(HP(a), 90);
    EXPECT_FALSE(touch(ally->transform().position())) << "only enemies";
    EXPECT_EQ(HP(ally), 100);
    // The camera shakes for this contact although the strike is refused, so shaking is no sign of
    // damage dealt.
    EXPECT_TRUE(touch(a->transform().position()));
    EXPECT_EQ(HP(a), 90) << "never twice in a row";
    // Striking B in between makes A open to a strike again: A goes 100, 90, still 90, and then 80.
    touch(b->transform().position());
    touch(a->transform().position());
    EXPECT_EQ(HP(b), 90);
    EXPECT_EQ(HP(a), 80);
    EXPECT_EQ(scene.ended, 0) << "it never ends on its own";
    EXPECT_TRUE(sweep->node()->activeSelf());
}

TEST(BulletKinds, StreaksRiseTowardAPointAboveAndGoAfterASecondAndExplosionsStandUpright) {
    KindScene scene;
    scene.world.templates().Register("Streak", [](engine::Node& root) { root.AddComponent<BlankBulletMove>(); });
    scene.Run(1);
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        engine::Node* streak = Drovik::TemplateHelper::Clone("Streak");
        streak->transform().SetPosition({0, -4, 0});
        scene.Run(1);
        auto* move = streak->GetComponent<BlankBulletMove>();
        // 10 - (-4) = 14: the direction is the unnormalised way to the point above.
        EXPECT_FLOAT_EQ(move->direction.y, 14) << "toward height 10 from where it started";
        EXPECT_GE(move->direction.x, -4);
        EXPECT_LE(move->direction.x, 3);
        // The sideways part is random, so the test checks its range and that it is a whole number,
        // not a fixed value.
        EXPECT_EQ(move->direction.x, std::floor(move->direction.x));
        // The step is 20 × 0.02 = 0.4 straight up, although the direction may lean sideways.
        EXPECT_NEAR(streak->transform().position().y, -4 + 0.4f, 1e-4) << "20 units a second along its up axis";
        scene.Run(48);
        EXPECT_TRUE(streak->activeSelf());
        // 49 steps are 0.98 s, and these two bring the streak to 1.02 s.
        scene.Run(2);
        EXPECT_FALSE(streak->activeSelf()) << "a second after its first frame";
    }

    engine::Node* parent = scene.world.CreateNode("Wreck");
    // Turned well past sideways, so a child that simply followed its parent would have an up axis
    // of about -0.71 in y instead of 1.
    parent->transform().SetEulerAngles({0, 0, 135});
    engine::Node* blast = parent->AddChild("Explosion");
    blast->AddComponent<ExplosionController>();
    scene.Run(1);
    EXPECT_NEAR(blast->transform().up().y, 1, 1e-5);
}
