/*
 * Drives the time-based helpers by stepping a World through frames of fixed length and looking at
 * nodes and counters afterwards. The pooling cases register a template on the world, clone it,
 * step until the helper recycles the clone, then clone again to see whether the same node comes
 * back. TemplateHelper::Clone takes no world, so these cases rely on the test's own world being
 * the current one. Observer and CustomFixedUpdate need no frames: their calls act at once, and the
 * tests read the recorded calls directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/AutoDestroy.h"
#include "core/AutoRotate.h"
#include "core/CustomFixedUpdate.h"
#include "core/IAutoDestroy.h"
#include "core/Observer.h"
#include "core/ObserverKey.h"
#include "core/OnDestroyMe.h"
#include "core/TemplateHelper.h"
#include "core/WaitFor.h"
#include "engine/IPoolReset.h"
#include "engine/RoutineScheduler.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace Drovik;
using engine::Node;
using engine::World;

namespace timingtest {

// Stands in for a bullet: it may go while off screen, after `TimeCountDestroy` seconds.
struct Bullet : engine::Component, IAutoDestroy {
    bool offScreen = true;
    float limit = 1;
    bool IsAutoDestroy() const override { return offScreen; }
    float TimeCountDestroy() const override { return limit; }
};

}  // namespace timingtest

using namespace timingtest;

namespace {

constexpr double FRAME = 0.25;  // exact in binary, so the counts are exact

void Steps(World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.Step(FRAME);
}

// Registers both templates afresh for each test. In Bullet the limit and the counter sit on the
// template's root, in Wreck on the child Body, which is how the tests tell apart which node gets
// recycled.
class AutoDestroyTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.templates().Register("Bullet", [](Node& root) {
            root.AddComponent<Bullet>();
            root.AddComponent<AutoDestroy>();
        });
        world.templates().Register("Wreck", [](Node& root) {
            Node* body = root.AddChild("Body");
            body->AddComponent<Bullet>();
            body->AddComponent<AutoDestroy>();
        });
    }
    World world;
};

TEST_F(AutoDestroyTest, RecyclesAfterItsTimeOffScreenAndPausesOnScreen) {
    Node* b = TemplateHelper::Clone("Bullet");
    // The count must exceed 1 s before the check passes: 1.25 s after five frames.
    Steps(world, 5);
    // The fifth frame's check still met a count of 1.0, which does not exceed the limit of 1; the
    // sixth meets 1.25 and recycles the node.
    EXPECT_TRUE(b->activeSelf());
    Steps(world, 1);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_FALSE(b->destroying());  // back in its pool

    // A new life starts from 0, and on-screen time does not count.
    Node* again = TemplateHelper::Clone("Bullet");
    // Compares addresses: the pool hands out the same node with the same components, so timeCount
    // has to be reset for the new life. A leftover 1.25 would recycle the bullet on its first
    // frame.
    ASSERT_EQ(again, b);
    EXPECT_EQ(again->GetComponent<AutoDestroy>()->timeCount, 0);
    Steps(world, 2);  // 0.5 s off screen
    again->GetComponent<Bullet>()->offScreen = false;
    Steps(world, 10);
    EXPECT_TRUE(again->activeSelf());
    // Ten frames on screen leave the count where it was: it is paused, not reset.
    EXPECT_EQ(again->GetComponent<AutoDestroy>()->timeCount, 0.5f);
    again->GetComponent<Bullet>()->offScreen = true;
    // The count goes on from 0.5 and stands at 1.25 after three frames, so the check passes on the
    // fourth.
    Steps(world, 3);
    EXPECT_TRUE(again->activeSelf());
    Steps(world, 1);
    EXPECT_FALSE(again->activeSelf());
}

TEST_F(AutoDestroyTest, CountsScaledTime) {
    Node* b = TemplateHelper::Clone("Bullet");
    engine::Time::SetTimeScale(0, "test");
    // Twenty frames at scale 0 add nothing, although 5 s of unscaled time go by.
    Steps(world, 20);
    EXPECT_TRUE(b->activeSelf());
    engine::Time::SetTimeScale(2, "test");
    Steps(world, 3);  // 0.5 s of game time a frame: 1.5 s counted
    // The third frame's check met 1.0, not yet over the limit; the fourth meets 1.5.
    EXPECT_TRUE(b->activeSelf());
    Steps(world, 1);
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(AutoDestroyTest, OnAChildItRecyclesTheParent) {
    Node* wreck = TemplateHelper::Clone("Wreck");
    Node* body = wreck->FindChild("Body");
    Steps(world, 6);
    EXPECT_FALSE(wreck->activeSelf());
    // activeSelf is the child's own flag, so switching off the parent leaves it set. A cleared
    // flag here would mean that Body had been recycled instead of the wreck.
    EXPECT_TRUE(body->activeSelf());
    // Getting the same node back shows that the whole wreck went to its pool.
    EXPECT_EQ(TemplateHelper::Clone("Wreck"), wreck);
}

TEST_F(AutoDestroyTest, ATemplateRootUnderAContainerRecyclesItself) {
    Node* container = world.CreateNode("Bullets");
    // The bullet has a parent here, as Body does in the wreck, but it is itself the root of a
    // template. Recycling has to stop at that root and leave the container active.
    Node* b = TemplateHelper::Clone("Bullet", container);
    Steps(world, 6);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(container->activeSelf());
}

TEST(AutoRotate, SpinsInScaledTime) {
    World world;
    Node* n = world.CreateNode("Propeller");
    auto* spin = n->AddComponent<AutoRotate>();
    spin->rotateVector = {0, 0, 90};
    for (int i = 0; i < 2; ++i) world.Step(0.25);
    // 90 degrees a second over two frames of 0.25 s make 45 degrees; the four frames at scale 0
    // must then add nothing.
    EXPECT_NEAR(n->transform().eulerAngles().z, 45, 1e-3);
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 4; ++i) world.Step(0.25);
    EXPECT_NEAR(n->transform().eulerAngles().z, 45, 1e-3);

    // Around the world's axes a tilted parent does not change the spin's axis.
    Node* tilted = world.CreateNode("Mount");
    // Tilting the mount by 90 degrees about x lays its z axis along the world's y. A spin around
    // the blade's own z would therefore carry its x axis towards the world's z, and the check on
    // right.z would fail.
    tilted->transform().SetEulerAngles({90, 0, 0});
    Node* child = tilted->AddChild("Blade");
    auto* worldSpin = child->AddComponent<AutoRotate>();
    worldSpin->rotateVector = {0, 0, 90};
    worldSpin->rotateSpace = AutoRotate::spaceEnum::World;
    // The scale was left at 0 above, so it must go back to 1 before the spin can advance. Two
    // frames give 45 degrees again, whose cosine and sine are both 0.7071.
    engine::Time::SetTimeScale(1);
    world.Step(0.25);
    world.Step(0.25);
    // 45 degrees around the world's z: the blade's x axis stays in the world's x-y plane (around
    // its own z, tilted by the mount, it would leave it).
    engine::Vector3 right = child->transform().right();
    EXPECT_NEAR(right.x, 0.70710678f, 1e-4);
    EXPECT_NEAR(right.y, 0.70710678f, 1e-4);
    EXPECT_NEAR(right.z, 0, 1e-4);
}

TEST(OnDestroyMe, DestroysForGood) {
    World world;
    world.templates().Register("Flash", [](Node& root) { root.AddComponent<OnDestroyMe>(); });
    Node* flash = TemplateHelper::Clone("Flash");
    flash->GetComponent<OnDestroyMe>()->DestroyMe();
    // DestroyMe only marks the node; the next step carries the destruction out, so flash must not
    // be read after it. The pool staying empty tells this from recycling.
    EXPECT_TRUE(flash->destroying());
    world.Step(FRAME);
    EXPECT_EQ(world.templates().PoolSize("Flash"), 0u);
}

TEST(Observer, NotifiesEachCallbackOnceInOrderFromASnapshot) {
    World world;
    Observer& hub = Observer::Instance();
    std::vector<std::string> calls;
    // Declared ahead of first because first's callback captures it by reference. It gets its own
    // callback below, before either observer is added to the hub.
    CallBackObserver second;
    CallBackObserver first([&](const EventParam::Value& data) {
        calls.push_back("first:" + std::to_string(data.GetInt()));
        hub.RemoveObserver(ObserverKey::UpdateAbility, second);  // takes effect next time
    });
    second = CallBackObserver([&](const EventParam::Value&) { calls.push_back("second"); });

    hub.AddObserver(ObserverKey::UpdateAbility, first);
    hub.AddObserver(ObserverKey::UpdateAbility, first);  // already there
    hub.AddObserver(ObserverKey::UpdateAbility, second);
    // Notify walks a snapshot, so second is still called in this round although first has just
    // removed it. Adding first twice left one entry, hence a single "first:3".
    hub.Notify(ObserverKey::UpdateAbility, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:3", "second"}));

    calls.clear();
    // With no value passed, GetInt gives the callback 0.
    hub.Notify(ObserverKey::UpdateAbility);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:0"}));

    hub.RemoveObserver(ObserverKey::UpdateAbility, second);  // not there: nothing changes
    EXPECT_EQ(hub.CreateListObserverForTopic(ObserverKey::UpdateAbility).size(), 1u);

    hub.Notify(ObserverKey::EnemyDie);
    // The count is checked first because operator[] on the next line would create a missing entry
    // itself. Notifying a topic without observers leaves an empty list under its name.
    ASSERT_EQ(hub.dictObserver.count("EnemyDie"), 1u);
    EXPECT_TRUE(hub.dictObserver["EnemyDie"].empty());
}

TEST(WaitFor, CachesWaitsAndRunsADelayedCallbackInScaledTime) {
    World world;
    // Compares addresses, not values: two requests for the same length must return one shared
    // object.
    EXPECT_EQ(&WaitFor::Seconds(0.5f), &WaitFor::Seconds(0.5f));
    EXPECT_NE(&WaitFor::Seconds(0.5f), &WaitFor::Seconds(1.0f));
    EXPECT_EQ(WaitFor::Seconds(1.0f).seconds, 1.0f);

    int called = 0;
    world.routines().Start(WaitFor::Seconds(0.5f, [&] { ++called; }));
    engine::Time::SetTimeScale(0);
    Steps(world, 8);
    EXPECT_EQ(called, 0);
    engine::Time::SetTimeScale(1);
    // Four frames at scale 1 make 1 s, past the 0.5 s wait. The four after them show that the
    // callback does not repeat.
    Steps(world, 4);
    EXPECT_EQ(called, 1);
    Steps(world, 4);
    EXPECT_EQ(called, 1);
}

TEST(CustomFixedUpdate, RunsWholeStepsAndKeepsTheCredit) {
    std::vector<float> steps;
    CustomFixedUpdate fixed(0.01f, [&](float step) { steps.push_back(step); });
    // Steps run until they cover the time given: three cover 0.03, so a fourth is needed, which
    // runs 0.005 ahead of 0.035. timer() holds that lead as credit.
    fixed.Update(0.035f);
    EXPECT_EQ(steps, (std::vector<float>{0.01f, 0.01f, 0.01f, 0.01f}));
    EXPECT_NEAR(fixed.timer(), 0.005f, 1e-6);
    // The 0.004 is paid out of the 0.005 in credit, leaving about 0.001, so no step is due.
    fixed.Update(0.004f);  // still in credit
    EXPECT_EQ(steps.size(), 4u);

    // With the callback first, the number is a rate: 50 a second gives a step of 1/50 = 0.02 s.
    CustomFixedUpdate rate([](float) {}, 50.0f);
    EXPECT_FLOAT_EQ(rate.deltaTime(), 0.02f);
    // The setter raises a zero step to a tiny positive one, where the constructor throws.
    rate.SetDeltaTime(0);
    EXPECT_FLOAT_EQ(rate.deltaTime(), 0.000001f);
    rate.SetUpdateRate(25);
    EXPECT_FLOAT_EQ(rate.deltaTime(), 0.04f);
    EXPECT_FLOAT_EQ(rate.updateRate(), 25);
}

TEST(CustomFixedUpdate, RefusesAMissingCallbackOrAStepThatIsNotPositive) {
    auto noop = [](float) {};
    // Takes a callable so that the construction happens inside the try. It returns the exception's
    // text, or a text that matches neither expected message when nothing is thrown.
    auto message = [](auto make) {
        try {
            make();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no failure");
    };
    const std::string callback = "CustomFixedUpdate needs a valid callback";
    const std::string step = "TimeStep needs to be greater than 0";
    EXPECT_EQ(message([] { CustomFixedUpdate(0.01f, nullptr); }), callback);
    EXPECT_EQ(message([&] { CustomFixedUpdate(0.0f, noop); }), step);
    EXPECT_EQ(message([&] { CustomFixedUpdate(-1.0f, noop, 0.1f); }), step);
    // A rate of zero or below yields no positive step, so this form is refused with the message
    // about the step.
    EXPECT_EQ(message([&] { CustomFixedUpdate(noop, 0.0f); }), step);
    EXPECT_EQ(message([&] { CustomFixedUpdate(noop, -30.0f); }), step);
}

}  // namespace
