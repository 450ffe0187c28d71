/*
 * Follows a tap bullet with a separate trail through firing, striking, losing its target and
 * leaving the view. TapScene registers templates for the bullet and its trail, places an enemy
 * with 100 HP and fires on request. The tests advance time with Run and watch the trail pass from
 * child of the bullet to a free node that fades and dies, while the bullet itself goes back to the
 * pool for reuse.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/BulletInfo.h"
#include "core/TemplateHelper.h"
#include "engine/SpriteRenderer.h"
#include "modes/TapBulletController.h"
#include "modes/TapBulletMoveStraightController.h"
#include "support/ShotScene.h"

using Drovik::BigInteger;
using Drovik::Tags;

namespace {

/// A shot scene with a tap bullet template whose trail is a faint sprite built from its own
/// template, and an enemy above.
class TapScene : public ShotScene {
public:
    static constexpr const char* TAP = "Bullet/Tap";
    static constexpr const char* TRAIL = "Bullet/TapTrail";

    TapScene() {
        world.templates().Register(TAP, [](engine::Node& root) {
            root.SetTag(Tags::Player);
            root.AddComponent<AttackerController>();
            auto* bullet = root.AddComponent<TapBulletController>();
            // The trail is named, not built here: the bullet gets its own copy from the other
            // template when it is fired.
            bullet->trailPrefab = TRAIL;
            root.AddComponent<TapBulletMoveStraightController>()->speed = 15;
            auto* impact = root.AddChild("Impact")->AddComponent<engine::ParticleSystem>();
            // The impact must stay silent until a strike, or PlayedEffects would count bullets
            // that hit nothing.
            impact->playOnAwake = false;
            bullet->impactEffect = impact;
        });
        world.templates().Register(TRAIL, [](engine::Node& root) {
            root.transform().SetLocalPosition({0, -0.3f, 0});
            root.AddComponent<engine::SpriteRenderer>();
        });
        enemy = Target("Enemy", Tags::Enemy, {0, 3, 0}, 100);
        Run(1);
    }

    // Shoot comes last, once position, info and damage are in place. The default start is straight
    // below the enemy at (0, 3), so the flight runs along y alone.
    TapBulletController* Fire(engine::Vector3 from = {0, -3, 0}) {
        auto* bullet = Drovik::TemplateHelper::Clone<TapBulletController>(TAP);
        bullet->transform().SetPosition(from);
        bullet->SetBulletInfo(std::make_shared<BulletInfo>());
        auto damage = std::make_shared<RealDamge>();
        damage->physicDamage = 10;
        bullet->SetDamage(damage);
        bullet->Shoot(&enemy->transform());
        return bullet;
    }

    EntityController* enemy = nullptr;
};

// The trail must still be alive and carry a SpriteRenderer, since neither is checked.
float Alpha(engine::Node* trail) { return trail->GetComponent<engine::SpriteRenderer>()->color.a; }

}  // namespace

TEST(TapBullet, ItsTrailStaysWhereItStrikesFadesForASecondAndAPooledBulletGetsAFreshOne) {
    TapScene scene;
    TapBulletController* bullet = scene.Fire();
    scene.Run(1);
    // Copied before the strike, because the bullet lets go of its own reference when it leaves the
    // trail behind. The copy can also report later that the node has been destroyed.
    engine::Ref<engine::Node> trail = bullet->trailEffect;
    ASSERT_TRUE(trail);
    EXPECT_EQ(trail->parent(), bullet->node());

    // Caps the wait so that a bullet that never lands fails the assertion below instead of
    // hanging. The second flight carries on with the same counter, up to 200.
    int steps = 0;
    while (bullet->node()->activeSelf() && steps++ < 100) scene.Run(1);
    ASSERT_FALSE(bullet->node()->activeSelf());
    EXPECT_EQ(scene.enemy->hpController->CurrentHP(), 90);
    EXPECT_EQ(scene.PlayedEffects(), 1);
    ASSERT_TRUE(trail);
    EXPECT_EQ(trail->parent(), nullptr) << "left behind";
    EXPECT_TRUE(trail->activeInHierarchy());
    const engine::Vector3 left = trail->transform().position();
    // The trail hangs 0.3 below the bullet, so 2.2 puts the bullet near 2.5, about half a unit
    // short of the enemy's centre at 3.
    EXPECT_NEAR(left.y, 2.2f, 0.3f) << "where the bullet struck, below the enemy";
    EXPECT_FALSE(bullet->trailEffect);

    scene.Run(25);
    EXPECT_NEAR(Alpha(trail.get()), 0.5f, 0.05f) << "half faded at 0.5 s";
    EXPECT_EQ(trail->transform().position(), left);
    // 25 + 22 = 47 steps of 0.02 s make 0.94 s; four more make 1.02 s, just past the full second.
    scene.Run(22);
    EXPECT_TRUE(trail.alive()) << "at 0.94 s";
    scene.Run(4);
    EXPECT_FALSE(trail.alive()) << "gone after a second";

    // The pool hands the same bullet out with a trail of its own, fully shown.
    TapBulletController* again = scene.Fire();
    ASSERT_EQ(again, bullet);
    engine::Node* fresh = again->trailEffect.get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->parent(), again->node());
    // Full alpha and the template's offset show that nothing of the first trail's fade or final
    // place carries over to the reused bullet.
    EXPECT_EQ(Alpha(fresh), 1);
    EXPECT_EQ(fresh->transform().localPosition(), (engine::Vector3{0, -0.3f, 0}));
    int trails = 0;
    // Counts the children that have a sprite. More than one would mean that trails pile up on the
    // bullet with each reuse.
    for (const auto& child : again->node()->children()) trails += child->GetComponent<engine::SpriteRenderer>() != nullptr;
    EXPECT_EQ(trails, 1);
    EXPECT_NE(again->node()->FindChild("Impact"), nullptr) << "the template's own nodes stay as they were";
    while (again->node()->activeSelf() && steps++ < 200) scene.Run(1);
    EXPECT_EQ(scene.enemy->hpController->CurrentHP(), 80);
}

TEST(TapBullet, ABulletWhoseTargetSinksOnTheWayEndsThereWithItsTrailLeftBehind) {
    TapScene scene;
    TapBulletController* bullet = scene.Fire();
    // Long enough for the trail to exist, yet with the bullet still short of the enemy.
    scene.Run(2);
    engine::Ref<engine::Node> trail = bullet->trailEffect;
    scene.enemy->node()->SetActive(false);  // sunk and back in its pool
    scene.Run(1);
    EXPECT_FALSE(bullet->node()->activeSelf());
    EXPECT_EQ(scene.PlayedEffects(), 0) << "it struck nothing";
    ASSERT_TRUE(trail);
    EXPECT_EQ(trail->parent(), nullptr);
}

TEST(TapBullet, GoesOnlyOnceWellPastTheBattleViewsEdges) {
    // The view spans x ±2.8125 and y ±5; a tap bullet may stray to one view beyond each edge.
    struct Row {
        engine::Vector3 at;
        bool mayGo;
    };
    // The view is 5.625 wide and 10 high, so the limits are 2.8125 + 5.625 = 8.4375 in x and 5 +
    // 10 = 15 in y. The rows sit on either side of each limit: 8 and 9, 14 and 16.
    const Row rows[] = {
        {{8, 0, 0}, false}, {{9, 0, 0}, true}, {{-8, 0, 0}, false}, {{-9, 0, 0}, true},
        {{0, 14, 0}, false}, {{0, 16, 0}, true}, {{0, -14, 0}, false}, {{0, -16, 0}, true},
    };
    TapScene scene;
    for (const Row& row : rows) {
        TapBulletController* bullet = scene.Fire(row.at);
        // Asked before any step runs, so the bullet is still exactly where the row put it.
        EXPECT_EQ(bullet->IsAutoDestroy(), row.mayGo) << row.at.x << ", " << row.at.y;
        Drovik::TemplateHelper::Destroy(bullet->node());
    }
}
