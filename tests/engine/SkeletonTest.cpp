/*
 * Checks playback of skeleton animations and the loading of skeleton data. The fixture puts a
 * SkeletonAnimation with a small hand-made skeleton on a node, listens to the animation state and
 * writes down each start, event, complete and end with its game time. Tests set or queue clips,
 * run whole frames through the world and compare that record with the clip lengths. The two tests
 * at the end leave the fixture aside and load a SkeletonCatalog from JSON, first from a literal
 * and then from the shipped data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonCatalog.h"
#include "engine/Time.h"
#include "engine/World.h"

#include "support/ShippedData.h"

using namespace engine;

namespace {

constexpr double FRAME = 1.0 / 60.0;

// One attack clip: an "Attack" event at 0.3 s in a 1 s clip.
std::shared_ptr<SkeletonData> AttackSkeleton() {
    auto data = std::make_shared<SkeletonData>();
    data->name = "test";
    data->height = 2;
    data->bones["All"] = {1.5f, 1};
    // The clip lengths are chosen for the tests: the event at 0.3 s falls well inside the attack,
    // Idle fits twice into one attack, and the 0.1 s clip can loop several times in a single long
    // frame.
    data->AddAnimation("attack", 1.0f, {{"Attack", 0.3f}});
    data->AddAnimation("Idle", 0.5f);
    data->AddAnimation("short", 0.1f);
    return data;
}

// Records every dispatched event as (what, scaled game time when it arrived).
struct Heard {
    std::string what;
    float at;
};

struct SkeletonFixture : ::testing::Test {
    std::vector<Heard> heard;  // outlives the world
    World world;
    SkeletonAnimation* skeleton = nullptr;

    void SetUp() override {
        Node* n = world.CreateNode("Ship");
        skeleton = n->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonData(AttackSkeleton());
        // These listeners sit on the state and not on one entry, so they hear the clips of every
        // track and go on hearing when one clip replaces another.
        auto& state = skeleton->state();
        state.onStart.AddListener([this](TrackEntry& e) { heard.push_back({"start " + e.animationName(), Time::time()}); });
        state.onEvent.AddListener(
            [this](TrackEntry&, const SkeletonClip::Event& ev) { heard.push_back({"event " + ev.name, Time::time()}); });
        state.onComplete.AddListener(
            [this](TrackEntry& e) { heard.push_back({"complete " + e.animationName(), Time::time()}); });
        state.onEnd.AddListener([this](TrackEntry& e) { heard.push_back({"end " + e.animationName(), Time::time()}); });
        world.Step(FRAME);  // Start
    }
    // Takes real seconds and rounds to whole frames, so 1.05 s is 63 steps. Without the added
    // half, a quotient just below a whole number would lose a frame.
    void RunFor(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds / FRAME + 0.5); i < n; ++i) world.Step(FRAME);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& h : heard) out.push_back(h.what);
        return out;
    }
};

}  // namespace

// Start, the event and every loop's complete arrive when the clip's time reaches them,
// stretched by the playback speed however it is set.
struct SpeedCase {
    // The stretch is measured in game time, the clock the record uses. Half speed on the component
    // or the entry doubles it, while a slower world leaves it at 1 because game time slows along
    // with the clip.
    const char* name;
    float componentScale, entryScale, worldScale;
    float stretch;  // how much later everything arrives
};

class SkeletonTiming : public SkeletonFixture, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SkeletonTiming, EventAndEveryLoopCompleteArriveOnTime) {
    const SpeedCase c = GetParam();
    skeleton->timeScale = c.componentScale;
    Time::SetTimeScale(c.worldScale);
    world.Step(FRAME);  // the new time scale holds from this frame on
    const float t0 = Time::time();
    auto entry = skeleton->SetAnimation(0, "attack", true);
    ASSERT_TRUE(entry);
    entry->timeScale = c.entryScale;
    // Long enough for two loops and too short for the third event. At half component speed it runs
    // 4.4 s: the second complete comes at 4.0 s and the next event would come at 4.6 s. Dividing
    // by the world scale turns game seconds into the real seconds RunFor expects.
    RunFor(2.2 * c.stretch / c.worldScale);

    ASSERT_GE(heard.size(), 5u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"start attack", "event Attack", "complete attack", "event Attack",
                                                 "complete attack"}));
    // An arrival is noticed at the end of the frame that crosses it, so it may be late by up to
    // one frame of game time.
    const float tol = static_cast<float>(FRAME) * c.worldScale + 1e-4f;
    EXPECT_FLOAT_EQ(heard[0].at, t0);
    EXPECT_NEAR(heard[1].at - t0, 0.3f * c.stretch, tol);
    EXPECT_NEAR(heard[2].at - t0, 1.0f * c.stretch, tol);
    EXPECT_NEAR(heard[3].at - t0, 1.3f * c.stretch, tol);
    EXPECT_NEAR(heard[4].at - t0, 2.0f * c.stretch, tol);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SkeletonTiming,
                         ::testing::Values(SpeedCase{"normal", 1, 1, 1, 1}, SpeedCase{"halfComponent", 0.5f, 1, 1, 2},
                                           SpeedCase{"halfEntry", 1, 0.5f, 1, 2},
                                           SpeedCase{"doubleComponent", 2, 1, 1, 0.5f},
                                           SpeedCase{"halfWorld", 1, 1, 0.5f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkeletonFixture, OneShotCompletesOnceAndHoldsItsLastFrame) {
    auto entry = skeleton->SetAnimation(0, "attack", false);
    RunFor(3);
    // Two seconds past its end the clip has neither completed again nor sent an end. It stays the
    // current one, with its time held at 1.0 s.
    EXPECT_EQ(Names(), (std::vector<std::string>{"start attack", "event Attack", "complete attack"}));
    EXPECT_FLOAT_EQ(entry->animationTime(), 1.0f);
    EXPECT_EQ(skeleton->AnimationName(), "attack");
}

TEST_F(SkeletonFixture, ListenerSubscribedDuringCompleteSurvivesAndHearsTheNextOne) {
    int late = 0;
    int added = 0;
    skeleton->state().onComplete.AddListener([&](TrackEntry&) {
        // The counter lets only the first complete add a listener; otherwise each loop would add
        // another. The completes fall at 1 s and 2 s, and the two runs stop just after each.
        if (added++ == 0) skeleton->state().onComplete.AddListener([&](TrackEntry&) { ++late; });
    });
    skeleton->SetAnimation(0, "attack", true);
    RunFor(1.05);
    EXPECT_EQ(late, 0) << "a listener added during a dispatch waits for the next one";
    RunFor(1.0);
    EXPECT_EQ(late, 1);
}

TEST_F(SkeletonFixture, AnimationSetFromACompleteListenerPlaysOnAndKeepsItsListeners) {
    int idleCompletes = 0;
    auto attack = skeleton->SetAnimation(0, "attack", false);
    // The clip is replaced from inside its own complete dispatch. In the expected record "complete
    // attack" stands before "end attack", so the state's listeners hear the complete before this
    // one acts on it.
    attack->onComplete.AddListener([&](TrackEntry&) {
        auto idle = skeleton->SetAnimation(0, "Idle", true);
        idle->onComplete.AddListener([&](TrackEntry&) { ++idleCompletes; });
    });
    // Idle takes over at about 1 s and completes near 1.5, 2.0 and 2.5 s; the extra 0.1 s leaves
    // room for rounding to frames.
    RunFor(1.0 + 0.5 * 3 + 0.1);
    EXPECT_EQ(skeleton->AnimationName(), "Idle");
    EXPECT_EQ(idleCompletes, 3);
    auto names = Names();
    ASSERT_GE(names.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
              (std::vector<std::string>{"start attack", "event Attack", "complete attack", "end attack", "start Idle"}));
}

TEST_F(SkeletonFixture, EventsOfAnEntryReplacedMidFrameAreDropped) {
    // A 0.1 s loop and a 0.3 s frame: three loops end in one frame; the first one's listener
    // replaces the clip, so the other two never reach anyone.
    int completes = 0;
    auto shortLoop = skeleton->SetAnimation(0, "short", true);
    shortLoop->onComplete.AddListener([&](TrackEntry&) {
        ++completes;
        skeleton->SetAnimation(0, "Idle", true);
    });
    // One long step on purpose, since with 1/60 s frames the three loop ends would fall in
    // different frames. At 0.3 s it also stays under the cap of 1/3 s of game time a frame.
    world.Step(0.3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(skeleton->AnimationName(), "Idle");
}

TEST_F(SkeletonFixture, QueuedAnimationFollowsAtTheEndOfTheCurrentOne) {
    const float t0 = Time::time();
    skeleton->SetAnimation(0, "attack", false);
    skeleton->AddAnimation(0, "Idle", true);
    RunFor(1.2);
    ASSERT_EQ(Names(), (std::vector<std::string>{"start attack", "event Attack", "complete attack", "end attack",
                                                 "start Idle"}));
    EXPECT_NEAR(heard[4].at - t0, 1.0f, FRAME + 1e-4);
    // The leftover of the frame that crossed the end already counts for the follower.
    EXPECT_NEAR(skeleton->state().GetCurrent(0)->trackTime(), Time::time() - t0 - 1.0, 1e-4);
}

TEST_F(SkeletonFixture, TracksPlayIndependently) {
    skeleton->SetAnimation(1, "Idle", true);
    skeleton->SetAnimation(0, "attack", false);
    RunFor(1.05);
    // In 1.05 s the 0.5 s clip completes twice and the 1 s clip once, so starting the clip on
    // track 0 second has not disturbed track 1.
    EXPECT_EQ(skeleton->state().GetCurrent(1)->completions(), 2);
    EXPECT_EQ(skeleton->state().GetCurrent(0)->completions(), 1);
}

// Paused, time-scale-0 and unscaled playback: does a 0.1 s clip complete within a second?
struct ClockCase {
    const char* name;
    bool pause, unscaled;
    float worldScale;
    bool completes;
};
class SkeletonClock : public SkeletonFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(SkeletonClock, AdvancesOnlyOnItsClock) {
    const ClockCase c = GetParam();
    skeleton->unscaledTime = c.unscaled;
    if (c.pause) skeleton->Pause();
    Time::SetTimeScale(c.worldScale);
    // The clip is set after the pause, so a paused component must also hold back a clip that is
    // given to it later.
    auto entry = skeleton->SetAnimation(0, "short", false);
    RunFor(1.0);
    EXPECT_EQ(entry->isComplete(), c.completes);
    if (c.pause) {
        skeleton->Resume();
        // Twice the clip's length, enough for it to finish once time moves again.
        RunFor(0.2);
        EXPECT_TRUE(entry->isComplete()) << "resumed playback goes on";
    }
}

INSTANTIATE_TEST_SUITE_P(Clocks, SkeletonClock,
                         ::testing::Values(ClockCase{"scaled", false, false, 1, true},
                                           ClockCase{"stoppedWorld", false, false, 0, false},
                                           ClockCase{"unscaledInStoppedWorld", false, true, 0, true},
                                           ClockCase{"paused", true, false, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkeletonFixture, UnknownAnimationIsLoggedAndChangesNothing) {
    std::vector<std::string> errors;
    world.logSinks().Subscribe([&](const std::string& text, const std::string&, LogKind kind) {
        if (kind == LogKind::Error) errors.push_back(text);
    });
    world.logSinks().SetStderr(false);
    skeleton->SetAnimation(0, "Idle", true);
    EXPECT_EQ(skeleton->SetAnimation(0, "Fly", true), nullptr);
    EXPECT_EQ(skeleton->AnimationName(), "Idle");
    EXPECT_FALSE(skeleton->HasAnimation("Fly"));
    EXPECT_FLOAT_EQ(skeleton->GetDuration("Fly"), 0);
    EXPECT_FLOAT_EQ(skeleton->GetDuration("attack"), 1.0f);
    // Three calls above name the unknown clip and together they log two errors. The Idle that was
    // already playing is left as it was.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Fly"), std::string::npos);
}

TEST_F(SkeletonFixture, NamingTheSameClipAgainDoesNotRestartIt) {
    skeleton->loop = true;
    skeleton->SetAnimationName("Idle");
    RunFor(0.2);
    // The entry's address serves as its identity: the same pointer means playback went on, and a
    // different one means a new entry was made.
    auto* idle = skeleton->state().GetCurrent(0);
    skeleton->SetAnimationName("Idle");
    EXPECT_EQ(skeleton->state().GetCurrent(0), idle);
    skeleton->loop = false;
    skeleton->SetAnimationName("Idle");
    EXPECT_NE(skeleton->state().GetCurrent(0), idle) << "another loop flag plays it afresh";
    skeleton->SetAnimationName("");
    EXPECT_EQ(skeleton->state().GetCurrent(0), nullptr);
}

TEST_F(SkeletonFixture, BoneScaleAndHeight) {
    world.logSinks().SetStderr(false);
    // The product of bone scale and height, here 1.5 times 2. A negative scale, set next, is kept
    // with its sign, so a bone can be mirrored.
    EXPECT_FLOAT_EQ(skeleton->BoneScaleX("All") * skeleton->height(), 3.0f);
    skeleton->SetBoneScaleX("All", -1.5f);
    EXPECT_FLOAT_EQ(skeleton->BoneScaleX("All"), -1.5f);
    EXPECT_FLOAT_EQ(skeleton->BoneScaleX("Tail"), 1.0f) << "a missing bone reads as unscaled";
}

TEST(SkeletonData, ReadsClipsFromDataAndRefusesBrokenOnes) {
    World world;
    world.logSinks().SetStderr(false);
    SkeletonCatalog catalog;
    // Only the first entry is sound. The second has an event at 0.6 s in a 0.5 s clip and the
    // third gives no duration. Each bad entry is left out by itself, without losing the good one
    // beside it.
    size_t added = catalog.Load(R"({
        "good": {"height": 3, "bones": {"All": {"scaleX": 2}},
                 "animations": {"attack": {"duration": 0.5, "events": [{"name": "Attack", "time": 0.2}]}}},
        "lateEvent": {"animations": {"a": {"duration": 0.5, "events": [{"name": "X", "time": 0.6}]}}},
        "noDuration": {"animations": {"a": {}}}
    })");
    EXPECT_EQ(added, 1u);
    auto good = catalog.Find("good");
    ASSERT_TRUE(good);
    const SkeletonClip* attack = good->FindAnimation("attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_FLOAT_EQ(attack->duration, 0.5f);
    ASSERT_EQ(attack->events.size(), 1u);
    EXPECT_EQ(attack->events[0].name, "Attack");
    EXPECT_FLOAT_EQ(attack->events[0].time, 0.2f);
    EXPECT_FLOAT_EQ(good->FindBone("All")->scaleX, 2.0f);
    EXPECT_FALSE(catalog.Has("lateEvent"));
    EXPECT_FALSE(catalog.Has("noDuration"));
    // Text that does not parse adds nothing and returns 0; no exception leaves Load.
    EXPECT_EQ(catalog.Load("not json"), 0u);
}

TEST(SkeletonData, ShippedSkeletonsAllLoad) {
    const std::string text = ShippedDataText("skeletons.json");
    ASSERT_FALSE(text.empty()) << "data/skeletons.json is missing";
    // The entries are counted by a separate parse, so a skeleton that the catalog refuses shows up
    // as a difference between the two numbers.
    const size_t entries = nlohmann::json::parse(text).size();
    World world;
    SkeletonCatalog catalog;
    EXPECT_EQ(catalog.Load(text, "skeletons.json"), entries);
    auto ship = catalog.Find("ship_basic");
    ASSERT_TRUE(ship);
    const SkeletonClip* attack = ship->FindAnimation("attack");
    ASSERT_NE(attack, nullptr);
    ASSERT_FALSE(attack->events.empty());
    EXPECT_EQ(attack->events[0].name, "Attack");
}
