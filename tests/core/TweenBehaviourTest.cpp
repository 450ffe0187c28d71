/*
 * Runs value and movement tweens frame by frame and compares what is stored, what is shown on the
 * way and which completion callbacks fire. Bar records the values it is shown in a vector owned by
 * the fixture, and completion callbacks append names to a second one. ActiveCount on the world's
 * tween manager tells whether a new tween replaced an older one or runs beside it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BehaviourController.h"
#include "core/ProcessController.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

using Drovik::Base::Controller::BehaviourController;
using Drovik::Base::Controller::ProcessController;
using engine::Vector3;

namespace {

constexpr double FRAME = 1.0 / 100;  // 0.05 s tweens take five frames

// A bar that writes down every value it is shown.
struct Bar : ProcessController {
    std::vector<float>* shown = nullptr;
    void OnUpdate(float value) override { shown->push_back(value); }
};

struct TweenBehaviour : ::testing::Test {
    std::vector<float> shown;        // outlive the world
    std::vector<std::string> done;
    engine::World world;
    Bar* bar = nullptr;
    BehaviourController* mover = nullptr;

    void SetUp() override {
        bar = world.CreateNode("Bar")->AddComponent<Bar>();
        // Has to be set before the bar is first shown a value, because OnUpdate writes through
        // this pointer without testing it.
        bar->shown = &shown;
        bar->maxValue = 100;
        bar->currentValue = 80;
        mover = world.CreateNode("Ship")->AddComponent<BehaviourController>();
        world.Step(FRAME);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(FRAME);
    }
};

}  // namespace

TEST_F(TweenBehaviour, EditValueStoresTheClampedValueAtOnceAndShowsItsWayThere) {
    bar->EditValue(150, [this] { done.push_back("full"); });
    EXPECT_EQ(bar->currentValue, 100) << "stored at once, within the bound";
    EXPECT_TRUE(shown.empty());
    // Eight frames are more than the five a tween takes, so it has ended and its callback has run.
    Run(8);
    ASSERT_GE(shown.size(), 3u);
    // The first value shown already lies past the start of 80: the starting value itself is not
    // repeated.
    EXPECT_GT(shown.front(), 80);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
    EXPECT_FLOAT_EQ(shown.back(), 100);
    EXPECT_EQ(done, std::vector<std::string>{"full"});

    // The lower bound is 0. No frame follows, so this looks at the stored value alone.
    bar->EditValue(-5);
    EXPECT_EQ(bar->currentValue, 0);
}

TEST_F(TweenBehaviour, ANewEditReplacesTheRunningOneFromTheStoredValue) {
    bar->EditValue(20, [this] { done.push_back("first"); });
    Run(2);  // shown partway down from 80
    ASSERT_FALSE(shown.empty());
    EXPECT_GT(shown.back(), 20);
    // Emptied so that front() below belongs to the second tween.
    shown.clear();
    // The first edit stored 20 at once, while the bar still shows more than that. Starting from
    // the stored value means rising from 20 to 60, not moving on from the value on show.
    bar->EditValue(60, [this] { done.push_back("second"); });
    Run(8);
    ASSERT_FALSE(shown.empty());
    EXPECT_GT(shown.front(), 20) << "starts from the stored 20, rising";
    EXPECT_LT(shown.front(), 60);
    EXPECT_FLOAT_EQ(shown.back(), 60);
    EXPECT_EQ(done, std::vector<std::string>{"second"}) << "the replaced tween never completes";
}

TEST_F(TweenBehaviour, SetValueShowsTheClampedValueOnceWithoutATween) {
    bar->maxValue = 20;
    bar->SetValue(30);
    EXPECT_EQ(shown, std::vector<float>{20});
    // A tween left running would add more values during these frames.
    Run(8);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(TweenBehaviour, CancellingMovesReplaceEachOtherWhileFireAndForgetOnesOverlap) {
    mover->MoveUpdate({5, 0, 0}, [this] { done.push_back("first"); });
    // The second move cancels the first before any frame has run, so one tween is left and "first"
    // is never recorded.
    mover->MoveUpdate({0, 5, 0}, [this] { done.push_back("second"); });
    EXPECT_EQ(world.tweens().ActiveCount(), 1u);
    Run(8);
    EXPECT_EQ(mover->transform().position(), (Vector3{0, 5, 0}));
    EXPECT_EQ(done, std::vector<std::string>{"second"});

    mover->MoveToPos({1, 1, 0});
    mover->ScaleTo({2, 2, 2});
    EXPECT_EQ(world.tweens().ActiveCount(), 2u) << "neither cancels the other";
    mover->ScaleUpdate({3, 3, 3});
    EXPECT_EQ(world.tweens().ActiveCount(), 3u) << "a cancelling tween leaves the untracked ones alone";

    // All three tweens are still running here. One frame is too short for them to finish, so the
    // count drops to zero because their node is destroyed.
    world.Destroy(mover->node());
    world.Step(FRAME);
    EXPECT_EQ(world.tweens().ActiveCount(), 0u) << "the object's tweens go with it";
}
