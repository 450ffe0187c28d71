/*
 * Drives a small world frame by frame to check how a screen press becomes a shot, when a press is
 * ignored, how the power bar drains, and how the homing bullet and the laser behave once fired.
 * The fixture builds one scene with a tap controller, one enemy and a recording bullet whose
 * static fields carry each shot back to the test. A press is sampled during a frame and fired by a
 * later physics step, so the tap tests feed input through Tap and then step the world again before
 * they count shots.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "battle/AttackerController.h"
#include "battle/BaseBulletController.h"
#include "battle/EntityController.h"
#include "battle/EntityInfo.h"
#include "core/Tags.h"
#include "engine/LineRenderer.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/Pool.h"
#include "core/TemplateHelper.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "modes/Game.h"
#include "modes/GameModeManager.h"
#include "modes/LaserTapController.h"
#include "modes/TapBulletController.h"
#include "modes/TapBulletMoveStraightController.h"
#include "modes/TapController.h"
#include "modes/WaveController.h"

namespace {

/// A tap bullet that only notes what it was shot at.
class RecordingBullet : public BaseBulletController {
public:
    // Static because the template factory builds the bullet and the test gets no pointer to it.
    // Points into the running fixture, and TearDown sets it back to null.
    static inline std::vector<engine::Transform*>* shots = nullptr;
    static inline std::shared_ptr<RealDamge> lastDamage;
    void Shoot(engine::Transform* aim) override {
        if (shots) shots->push_back(aim);
        // Shares ownership, so the test can still read the damage after the shot.
        lastDamage = damage;
    }
    void BulletUpdate() override {}
    bool IsEndShoot() override { return false; }
    bool IsAutoDestroy() const override { return false; }
};

constexpr double FIXED = engine::Time::FIXED_DELTA_TIME;
const engine::Vector2 FIELD{100, 100};

class TapAttack : public ::testing::Test {
protected:
    // The recorder is aimed at this fixture before anything can fire, and the template is
    // registered under the same name that tabBullet is given. The closing step runs one frame on
    // the finished scene, so each test starts from a world that has already been stepped.
    void SetUp() override {
        RecordingBullet::shots = &shots;
        world.logSinks().SetStderr(false);
        world.templates().Register("TapBullet", [](engine::Node& root) { root.AddComponent<RecordingBullet>(); });
        world.LoadScene([&](engine::World& w) {
            engine::Node* root = w.CreateNode("EventController");
            root->AddComponent<Drovik::EventController>();
            waves = root->AddChild("Waves")->AddComponent<Drovik::WaveController>();
            tap = root->AddChild("Tap")->AddComponent<Drovik::TapController>();
            tap->tabBullet = "TapBullet";
            auto game = std::make_shared<Drovik::Game>();
            game->isHaveTapDamge = true;
            Drovik::Pool::Set(game);
            eventSystem = w.CreateNode("EventSystem")->AddComponent<engine::EventSystem>();
            enemy = w.CreateNode("Enemy")->AddComponent<EntityController>();
        });
        // Taps find their target through this list: emptying it leaves a tap with nothing to shoot
        // at, as the no-enemy test does.
        waves->enemies.emplace_back(enemy);
        world.Step(FIXED);
    }
    // The statics outlive the fixture. Left alone, shots would dangle once the fixture is
    // destroyed, and lastDamage would keep a damage record that refers to this world's tap
    // controller.
    void TearDown() override {
        RecordingBullet::shots = nullptr;
        RecordingBullet::lastDamage = nullptr;
    }

public:
    /// Feeds a press (released a frame later) and runs the frame it shows in.
    void Tap(double frameSeconds, engine::Vector2 at = FIELD) {
        world.input().Press(at);
        world.Step(frameSeconds);
        // Queued after the step, so the button stays down for the whole frame just run and the
        // release reaches the next Step.
        world.input().Release(at);
    }

    std::vector<engine::Transform*> shots;
    engine::World world;
    Drovik::WaveController* waves = nullptr;
    Drovik::TapController* tap = nullptr;
    engine::EventSystem* eventSystem = nullptr;
    EntityController* enemy = nullptr;
};

TEST_F(TapAttack, ATapFiresOnePlainBulletAtTheNextPhysicsStep) {
    tap->damge = 42;
    Tap(FIXED);
    // The frame's own step ran before the tap was sampled.
    EXPECT_TRUE(shots.empty());
    EXPECT_TRUE(tap->HasPendingTap());
    world.Step(FIXED);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0], &enemy->node()->transform());
    // The tap damage, shown by the controller's own numbers.
    ASSERT_TRUE(RecordingBullet::lastDamage);
    EXPECT_EQ(RecordingBullet::lastDamage->physicDamage, Drovik::BigInteger(42));
    // The cast gives the address of the interface part of the controller, which under multiple
    // inheritance can differ from tap itself.
    EXPECT_EQ(RecordingBullet::lastDamage->textDamgeEffect.get(), static_cast<ITextDamageEffect*>(tap));
    EXPECT_FALSE(tap->HasPendingTap());
    // Without ammunition the bar stays where it was.
    EXPECT_EQ(tap->currentPowerBarVal, 0);
    // Time for three more steps: a tap that was not cleared after firing would show up here as
    // extra shots.
    world.Step(FIXED * 3);
    EXPECT_EQ(shots.size(), 1u);
}

// Two frames of a quarter step add up to half a step, so no physics step runs and the tap must
// stay pending. The next frame brings the total to 2.5 steps, so two run, and only the first may
// fire.
TEST_F(TapAttack, ATapWaitsThroughFramesWithoutAStepAndFiresOnceInAFrameWithTwo) {
    Tap(FIXED / 4);
    world.Step(FIXED / 4);  // still no step
    EXPECT_TRUE(shots.empty());
    EXPECT_TRUE(tap->HasPendingTap());
    world.Step(FIXED * 2);
    EXPECT_EQ(shots.size(), 1u);
}

TEST_F(TapAttack, NoEnemyMeansNoBulletAndNoRestartedPause) {
    waves->enemies.clear();
    tap->currentPowerBarVal = 50;
    // A shot would set the pause anew. With no target it must simply keep running down, so after
    // two frames it has to be below the 1 set here.
    tap->timeDelayDecreaseEngergy = 1;
    Tap(FIXED);
    world.Step(FIXED);
    EXPECT_TRUE(shots.empty());
    EXPECT_LT(tap->timeDelayDecreaseEngergy, 1);
}

TEST_F(TapAttack, NoTapWithoutEventSystemOverUiOrWithTheFeatureOff) {
    struct Case {
        const char* name;
        std::function<void(TapAttack&)> arrange;
    };
    // Each case switches off one condition that a tap needs. They share one world, so whatever a
    // case changes has to be restored at the end of the loop body.
    const std::vector<Case> cases{
        {"no event system", [](TapAttack& t) { t.eventSystem->SetEnabled(false); }},
        {"feature off", [](TapAttack&) { Drovik::Pool::Get<Drovik::Game>()->isHaveTapDamge = false; }},
        {"salvage mode",
         [](TapAttack& t) {
             auto* modes = t.world.CreateNode("Modes")->AddComponent<Drovik::GameModeManager>();
             modes->gameMode = Drovik::GamePlayMode::Salvage;
             Drovik::Pool::Set<Drovik::GameModeManager>(modes);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*this);
        Tap(FIXED);
        // Room for two physics steps, so a tap that was wrongly kept would have had its chance to
        // fire.
        world.Step(FIXED * 2);
        EXPECT_TRUE(shots.empty());
        EXPECT_FALSE(tap->HasPendingTap());
        // Undo for the next case.
        eventSystem->SetEnabled(true);
        Drovik::Pool::Get<Drovik::Game>()->isHaveTapDamge = true;
        // The pointer needs a check because only the salvage case puts a manager in the pool.
        if (auto* modes = Drovik::Pool::Get<Drovik::GameModeManager>()) modes->gameMode = Drovik::GamePlayMode::Main;
        world.Step(FIXED);
    }
}

TEST_F(TapAttack, APressOnTheInterfaceIsNoTap) {
    engine::Node* canvasNode = world.CreateNode("Canvas");
    canvasNode->AddComponent<engine::Canvas>();
    engine::Node* button = canvasNode->AddChild("Button");
    auto* rect = button->AddComponent<engine::RectTransform>();
    // Anchors, pivot and position all at zero put the picture's corner on the canvas origin, so it
    // covers 0 to 200 on both axes: the press at (100, 100) lands on it and the one at (800, 800)
    // misses.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({200, 200});
    rect->SetAnchoredPosition({0, 0});
    button->AddComponent<engine::Image>();
    world.Step(FIXED);

    Tap(FIXED, FIELD);
    world.Step(FIXED);
    EXPECT_TRUE(shots.empty());

    // The same press outside the picture is a tap.
    Tap(FIXED, {800, 800});
    world.Step(FIXED);
    EXPECT_EQ(shots.size(), 1u);
}

TEST_F(TapAttack, TheBarHoldsFiveSecondsThenDrainsTenPerSecondToZero) {
    tap->currentPowerBarVal = 30;
    tap->timeDelayDecreaseEngergy = 5;
    for (int i = 0; i < 250; ++i) world.Step(FIXED);  // 5 s
    EXPECT_FLOAT_EQ(tap->currentPowerBarVal, 30);
    for (int i = 0; i < 50; ++i) world.Step(FIXED);  // 1 s
    // Ten per second for one second takes 30 down to 20. A single step drains 0.2, so the
    // tolerance forgives being one step early or late.
    EXPECT_NEAR(tap->currentPowerBarVal, 20, 0.3f);
    // Six seconds would drain 60 while only about 20 is left, so the exact zero below shows that
    // the bar stops there and does not go negative.
    for (int i = 0; i < 300; ++i) world.Step(FIXED);
    EXPECT_EQ(tap->currentPowerBarVal, 0);
}

TEST_F(TapAttack, ATapBulletHomesInWithShrinkingStepsAlongItsHeading) {
    world.templates().Register("HomingTap", [](engine::Node& root) {
        root.AddComponent<TapBulletController>();
        root.AddComponent<TapBulletMoveStraightController>()->speed = 1;
    });
    engine::Node* aim = world.CreateNode("Aim");
    aim->transform().SetPosition({10, 0, 0});
    auto* bullet = Drovik::TemplateHelper::Clone<TapBulletController>("HomingTap");
    ASSERT_NE(bullet, nullptr);
    bullet->Shoot(&aim->transform());
    world.Step(FIXED);
    const float first = bullet->transform().position().x;
    world.Step(FIXED);
    const float second = bullet->transform().position().x - first;
    // Each step covers the remaining distance times the step time: 10 × 0.02 = 0.2 first, then 9.8
    // × 0.02 = 0.196. The tolerance is tight enough to tell this from a constant speed.
    EXPECT_NEAR(first, 10 * FIXED, 1e-4);
    EXPECT_NEAR(second, (10 - first) * FIXED, 1e-4);
    // The target lies along +x, so the bullet's up axis must have turned to point that way.
    EXPECT_NEAR(bullet->transform().up().x, 1, 1e-4);
    EXPECT_FALSE(bullet->IsAutoDestroy());
}

TEST_F(TapAttack, ALaserStrikesItsTargetOnceStretchesItsBeamThenThins) {
    world.templates().Register("LaserTap", [](engine::Node& root) {
        root.SetTag(Drovik::Tags::Player);
        root.AddComponent<AttackerController>();  // delivers the strike
        auto* laser = root.AddComponent<LaserTapController>();
        auto* line = root.AddChild("Beam")->AddComponent<engine::LineRenderer>();
        line->SetPositionCount(2);
        line->startWidth = 1;
        laser->lines.emplace_back(line);
    });
    enemy->node()->SetTag(Drovik::Tags::Enemy);
    // A 3-4-5 triangle: the target is exactly 5 from the laser at the origin, which is the beam
    // length expected below.
    enemy->node()->transform().SetPosition({3, 4, 0});
    auto record = std::make_shared<EntityInfo>();
    record->HP = 100;
    enemy->SetInfo(record);
    auto* laser = Drovik::TemplateHelper::Clone<LaserTapController>("LaserTap");
    ASSERT_NE(laser, nullptr);
    auto damage = std::make_shared<RealDamge>();
    damage->physicDamage = 10;
    laser->SetDamage(damage);
    laser->Shoot(&enemy->node()->transform());
    world.Step(FIXED);
    EXPECT_TRUE(laser->IsEndShoot());
    // The target is dropped after the strike, which leaves nothing to hit a second time.
    EXPECT_EQ(laser->target.get(), nullptr);
    engine::LineRenderer* line = laser->lines[0].get();
    EXPECT_NEAR(line->GetPosition(1).x, 5, 1e-4);
    // After a single step the beam must have begun to thin from its width of 1 without having
    // vanished yet.
    EXPECT_LT(line->startWidth, 1);
    EXPECT_GT(line->startWidth, 0);
}

}  // namespace
