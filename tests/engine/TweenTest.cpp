/*
 * Checks the tween engine from single ease curves up to sequences, kills and callbacks that change
 * the running set. Apart from the ease tests, each test builds its own World, starts tweens
 * through its TweenManager, steps frames by hand and compares node values with what the curve
 * gives at that moment. Time moves only through World::Step, so results are exact rather than
 * dependent on the machine. Watch ties a tween's callbacks to a Calls record, which shows whether
 * a tween completed, was killed, or both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/Vector2.h"
#include "engine/World.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Tolerance for values read in mid-curve; ends and untouched values are mostly compared more
// strictly, because the last frame has to land on the end itself.
constexpr float EPS = 1e-4f;
// Frames of a quarter second: exact in binary, so timeline boundaries land exactly.
constexpr double FRAME = 0.25;

void Frames(World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.Step(FRAME);
}

float X(Node* n) { return n->transform().localPosition().x; }

// What the tween callbacks saw, kept outside the world.
struct Calls {
    int updates = 0, completes = 0, kills = 0;
};

// A template so that Tween and Sequence both fit. The callbacks keep a reference to calls, so that
// record has to live as long as they can still run.
template <class T>
T& Watch(T& t, Calls& calls) {
    t.OnUpdate([&calls] { ++calls.updates; })
        .OnComplete([&calls] { ++calls.completes; })
        .OnKill([&calls] { ++calls.kills; });
    return t;
}

}  // namespace

// ---------------------------------------------------------------- eases

TEST(TweenEase, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on Linear being the first curve, InOutBounce the
    // last, and no gaps between them.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_FLOAT_EQ(EaseValue(static_cast<Ease>(e), 0), 0) << "ease " << e;
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1), 1, 1e-6) << "ease " << e;
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 2), 1, 1e-6) << "clamped, ease " << e;
    }
}

TEST(TweenEase, CurvesAtKnownPoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The InOut curves are sampled away from the middle where possible, since any symmetric curve
    // gives 0.5 there. For example InOutQuad at 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875. The Back
    // curves leave the range 0 to 1 on purpose: InBack is below zero at 0.5, and OutBack is above
    // one by the same amount.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},       {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},   {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

// ---------------------------------------------------------------- values

TEST(Tween, DefaultEaseIsOutQuadAndTheLastFrameLandsOnTheEnd) {
    World world;
    Node* n = world.CreateNode("N");
    Calls calls;
    Tween t = world.tweens().LocalMove(n, {8, 0, 0}, 1.0f);
    Watch(t, calls);
    Frames(world, 2);
    EXPECT_NEAR(X(n), 6, EPS);  // OutQuad(0.5) = 0.75
    Frames(world, 2);
    EXPECT_FLOAT_EQ(X(n), 8);
    EXPECT_EQ(calls.completes, 1);
    EXPECT_EQ(calls.kills, 1);
    // Four frames of 0.25 s fill the one second, and the frame that completes the tween still
    // reports an update. A completed tween is also killed, so both counters read 1.
    EXPECT_EQ(calls.updates, 4);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(world.tweens().IsTweening(t.handle()));
}

TEST(Tween, GetterSetterFormTweensAnyValue) {
    Color colour = Color::black();
    Vector2 size{0, 0};
    float alpha = 1;
    World world;
    auto& tw = world.tweens();
    tw.To<Color>([&] { return colour; }, [&](Color c) { colour = c; }, Color::white(), 1.0f).SetEase(Ease::Linear);
    tw.To<Vector2>([&] { return size; }, [&](Vector2 v) { size = v; }, Vector2{100, 50}, 1.0f).SetEase(Ease::Linear);
    std::vector<float> seen;
    tw.Float(1, 0, 1.0f, [&](float v) {
          alpha = v;
          seen.push_back(v);
      }).SetEase(Ease::Linear);
    Frames(world, 2);
    EXPECT_NEAR(colour.r, 0.5f, EPS);
    EXPECT_NEAR(colour.a, 1.0f, EPS);
    EXPECT_NEAR(size.x, 50, EPS);
    EXPECT_NEAR(size.y, 25, EPS);
    EXPECT_NEAR(alpha, 0.5f, EPS);
    Frames(world, 2);
    EXPECT_EQ(colour, Color::white());
    // The setter first runs after a frame has passed, so the start value 1 is not in the list, and
    // the last entry is exactly 0.
    EXPECT_EQ(seen, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
}

TEST(Tween, TransformStartersReachTheirEnds) {
    World world;
    Node* parent = world.CreateNode("P");
    parent->transform().SetLocalPosition({10, 0, 0});
    Node* n = parent->AddChild("N");
    auto& tw = world.tweens();
    tw.Move(n, {12, 3, 0}, 1.0f);  // world position, through the parent
    // ScaleX and ScaleY run on one node at the same time, so each may write its own axis only. If
    // either wrote the whole vector, it would undo the other's progress.
    tw.ScaleX(n, 3, 1.0f);
    tw.ScaleY(n, 0.5f, 1.0f);
    Node* m = world.CreateNode("M");
    tw.Scale(m, 2.0f, 1.0f);
    tw.LocalMoveY(m, -4, 1.0f);
    Frames(world, 4);
    EXPECT_NEAR(n->transform().position().x, 12, EPS);
    // The parent stands at x = 10, so world x 12 is local x 2.
    EXPECT_NEAR(n->transform().localPosition().x, 2, EPS);
    EXPECT_NEAR(n->transform().position().y, 3, EPS);
    EXPECT_EQ(n->transform().localScale(), (Vector3{3, 0.5f, 1}));
    EXPECT_EQ(m->transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_FLOAT_EQ(m->transform().localPosition().y, -4);
}

TEST(Tween, RotationTakesTheShortWayUnlessToldToSpin) {
    World world;
    Node* fast = world.CreateNode("Fast");
    fast->transform().SetLocalEulerAngles({0, 0, 350});
    Node* spin = world.CreateNode("Spin");
    Node* quat = world.CreateNode("Quat");
    auto& tw = world.tweens();
    // From 350 to 10 the short way is 20 degrees forward, so half time is at 360, which is 0.
    // Interpolating the plain numbers would pass through 180 instead.
    tw.Rotate(fast, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
    // A full turn ends where it began, so the short way would not move at all. FastBeyond360 keeps
    // the 360 degrees, and half time shows 180.
    tw.LocalRotate(spin, {0, 0, 360}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    tw.RotateQuaternion(quat, Quaternion::Euler(0, 0, 90), 1.0f);
    Frames(world, 2);
    float z = fast->transform().eulerAngles().z;
    // Rounding may put the angle just under 360 instead of just over 0, so the distance to the
    // nearer of the two is measured.
    EXPECT_NEAR(std::min(z, 360 - z), 0, 0.01f) << "350 to 10 passes through 0, got " << z;
    EXPECT_NEAR(spin->transform().localEulerAngles().z, 180, 0.01f);
    Frames(world, 2);
    EXPECT_NEAR(fast->transform().eulerAngles().z, 10, 0.01f);
    EXPECT_TRUE(quat->transform().rotation() == Quaternion::Euler(0, 0, 90));
}

TEST(Tween, StartValueIsReadWhenTheDelayEnds) {
    World world;
    Node* n = world.CreateNode("N");
    world.tweens().LocalMoveX(n, 10, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(world, 1);
    EXPECT_FLOAT_EQ(X(n), 0) << "untouched during the delay";
    n->transform().SetLocalPosition({4, 0, 0});  // moved by someone else meanwhile
    Frames(world, 1);
    EXPECT_FLOAT_EQ(X(n), 4) << "the delay ends exactly here: start read, no progress yet";
    // Half of the one second has run since the delay ended: 4 + (10 - 4) * 0.5 = 7. With a start
    // read at creation it would be 5.
    Frames(world, 2);
    EXPECT_NEAR(X(n), 7, EPS);
    Frames(world, 2);
    EXPECT_FLOAT_EQ(X(n), 10);
}

TEST(Tween, LoopsRestartOrCarryOnAndCompleteAfterTheLast) {
    struct Case {
        LoopType type;
        float atOneAndHalf, atEnd;
    };
    // Six frames are 1.5 s, the middle of the second loop. Restart goes back to 0 and stands at
    // 0.5, while Incremental adds the distance of each finished loop and stands at 1 + 0.5. After
    // three loops they end at 1 and 3.
    for (Case c : {Case{LoopType::Restart, 0.5f, 1.0f}, Case{LoopType::Incremental, 1.5f, 3.0f}}) {
        World world;
        Node* n = world.CreateNode("N");
        Calls calls;
        Tween t = world.tweens().LocalMoveX(n, 1, 1.0f).SetEase(Ease::Linear).SetLoops(3, c.type);
        Watch(t, calls);
        Frames(world, 6);
        EXPECT_NEAR(X(n), c.atOneAndHalf, EPS) << static_cast<int>(c.type);
        EXPECT_EQ(calls.completes, 0);
        Frames(world, 6);
        EXPECT_NEAR(X(n), c.atEnd, EPS) << static_cast<int>(c.type);
        EXPECT_EQ(calls.completes, 1);
        EXPECT_EQ(calls.kills, 1);
    }
}

TEST(Tween, EndlessLoopsRunUntilKilled) {
    World world;
    Node* n = world.CreateNode("N");
    Calls calls;
    Tween t = world.tweens().LocalMoveX(n, 1, 0.5f).SetEase(Ease::Linear).SetLoops(-1);
    Watch(t, calls);
    // 41 frames are 10.25 s, or 20.5 loops of half a second. The odd frame stops the tween in the
    // middle of a loop, where x is 0.5.
    Frames(world, 41);
    EXPECT_NEAR(X(n), 0.5f, EPS);
    EXPECT_TRUE(t.IsActive());
    // With endless loops there is no last loop to jump to, so completing finishes the one in
    // progress; OnComplete and OnKill still run once each.
    t.Complete();  // ends the current loop
    EXPECT_FLOAT_EQ(X(n), 1);
    EXPECT_EQ(calls.completes, 1);
    EXPECT_EQ(calls.kills, 1);
}

TEST(Tween, JumpHopsAboveThePathAndLandsOnTheEnd) {
    World world;
    Node* n = world.CreateNode("N");
    world.tweens().Jump(n, {4, 0, 0}, 2.0f, 1, 1.0f).SetEase(Ease::Linear);
    Frames(world, 1);
    // The hop is the parabola 4 * height * t * (1 - t). At a quarter of the time that is 4 * 2 *
    // 0.25 * 0.75 = 1.5 above the path, which itself stays at y = 0.
    EXPECT_NEAR(n->transform().position().y, 2 * 4 * 0.25f * 0.75f, EPS);
    Frames(world, 1);
    EXPECT_NEAR(n->transform().position().x, 2, EPS);
    EXPECT_NEAR(n->transform().position().y, 2, EPS) << "the top of the hop at half time";
    Frames(world, 2);
    EXPECT_EQ(n->transform().position(), (Vector3{4, 0, 0}));
}

TEST(Tween, ShakeDrawsFromItsSourceStaysWithinStrengthAndReturns) {
    World world;
    Node* n = world.CreateNode("N");
    n->transform().SetLocalPosition({1, 1, 0});
    int draws = 0;
    // A fixed source makes the shake repeatable, and the counter proves that the manager draws
    // from it and not from a generator of its own.
    world.tweens().SetRandomSource([&draws] {
        ++draws;
        return 0.37f;
    });
    world.tweens().ShakePosition(n, 1.0f, {0.5f, 0.25f, 0}, 20, 90, true);
    float maxDx = 0, maxDy = 0;
    bool moved = false;
    for (int i = 0; i < 32; ++i) {
        // A thirty-second of a second is also exact in binary, so 32 steps make exactly one
        // second. The small step samples the offset often enough to test its bound between start
        // and end.
        world.Step(1.0 / 32);
        Vector3 p = n->transform().localPosition();
        maxDx = std::max(maxDx, std::fabs(p.x - 1));
        maxDy = std::max(maxDy, std::fabs(p.y - 1));
        moved = moved || p != Vector3{1, 1, 0};
        EXPECT_FLOAT_EQ(p.z, 0);
    }
    EXPECT_GT(draws, 0);
    EXPECT_TRUE(moved);
    // The strength applies per axis, measured from the starting point (1, 1, 0); z has strength 0
    // and may not move.
    EXPECT_LE(maxDx, 0.5f + EPS);
    EXPECT_LE(maxDy, 0.25f + EPS);
    EXPECT_EQ(n->transform().localPosition(), (Vector3{1, 1, 0}));
}

// ---------------------------------------------------------------- clocks

TEST(TweenClock, UnscaledTweensAndRealtimeCallsGoOnAtTimeScaleZero) {
    World world;
    Node* scaled = world.CreateNode("Scaled");
    Node* unscaled = world.CreateNode("Unscaled");
    Node* inSeq = world.CreateNode("InSequence");
    auto& tw = world.tweens();
    tw.LocalMoveX(scaled, 1, 1.0f).SetEase(Ease::Linear);
    tw.LocalMoveX(unscaled, 1, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    // A scaled sequence whose tween keeps its own unscaled clock.
    tw.CreateSequence().Append(tw.LocalMoveX(inSeq, 1, 1.0f).SetEase(Ease::Linear).SetUnscaled());
    bool scaledCall = false, realCall = false;
    tw.DelayedCall(0.5f, [&] { scaledCall = true; });
    tw.DelayedCall(0.5f, [&] { realCall = true; }, true);

    Time::SetTimeScale(0, "test");  // read at the next frame's start
    Frames(world, 2);
    EXPECT_FLOAT_EQ(X(scaled), 0);
    EXPECT_NEAR(X(unscaled), 0.5f, EPS);
    // The sequence's own clock stands still at scale 0, yet the tween inside advances, because it
    // keeps the unscaled setting it was given before Append.
    EXPECT_NEAR(X(inSeq), 0.5f, EPS);
    EXPECT_FALSE(scaledCall);
    EXPECT_TRUE(realCall);

    Time::SetTimeScale(1, "test");
    Frames(world, 2);
    // The frames at scale 0 added nothing, so the scaled tween and the scaled call have both
    // counted just the last half second.
    EXPECT_NEAR(X(scaled), 0.5f, EPS);
    EXPECT_TRUE(scaledCall);
}

TEST(TweenClock, RealtimeDelayedCallCountsTheWholeLongFrame) {
    World world;
    bool fired = false;
    world.tweens().DelayedCall(2.0f, [&] { fired = true; }, true);
    world.Step(5.0);  // a stall: the frame's unscaled delta is capped, real time is not
    EXPECT_TRUE(fired);
}

// ---------------------------------------------------------------- sequences

TEST(TweenSequence, JoinStartsWithTheLastAndAppendAfterEverything) {
    World world;
    Node* n = world.CreateNode("N");
    auto& tw = world.tweens();
    std::vector<float> callbackAt;
    Calls calls;
    // The resulting timeline: x goes to 1 during 0 to 1 s, with the scale beside it until 0.5 and
    // y from 0.25 to 0.5; x goes on to 3 during 1 to 2 s; the interval lasts until 2.5, where the
    // callback sits. The joined and inserted tweens end inside the first one, so they add nothing
    // to the duration of 2.5.
    Sequence s = tw.CreateSequence();
    s.Append(tw.LocalMoveX(n, 1, 1.0f).SetEase(Ease::Linear))
        .Join(tw.ScaleX(n, 2, 0.5f).SetEase(Ease::Linear))
        .Append(tw.LocalMoveX(n, 3, 1.0f).SetEase(Ease::Linear))  // starts from where the first left x
        .Insert(0.25f, tw.LocalMoveY(n, 1, 0.25f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { callbackAt.push_back(Time::time()); });
    Watch(s, calls);
    EXPECT_FLOAT_EQ(s.duration(), 2.5f);

    Frames(world, 1);
    EXPECT_NEAR(X(n), 0.25f, EPS);
    EXPECT_FLOAT_EQ(n->transform().localPosition().y, 0) << "inserted at 0.25: starts only now";
    Frames(world, 1);
    EXPECT_FLOAT_EQ(n->transform().localScale().x, 2) << "the joined tween ran alongside and ended";
    EXPECT_FLOAT_EQ(n->transform().localPosition().y, 1);
    Frames(world, 2);
    EXPECT_FLOAT_EQ(X(n), 1);
    Frames(world, 2);
    // At 1.5 s the second x tween is half done: 1 + (3 - 1) * 0.5 = 2. A start read when the
    // sequence was built would be 0 and give 1.5.
    EXPECT_NEAR(X(n), 2, EPS) << "the appended tween read its start after the first ended";
    Frames(world, 3);
    EXPECT_FLOAT_EQ(X(n), 3);
    EXPECT_TRUE(callbackAt.empty()) << "the interval still runs";
    EXPECT_EQ(calls.completes, 0);
    Frames(world, 1);
    EXPECT_EQ(callbackAt, (std::vector<float>{2.5f}));
    EXPECT_EQ(calls.completes, 1);
    EXPECT_EQ(calls.kills, 1);
}

TEST(TweenSequence, RestartLoopReturnsToTheStartOfTheTimeline) {
    World world;
    Node* n = world.CreateNode("N");
    auto& tw = world.tweens();
    int callbacks = 0;
    Calls calls;
    Sequence s = tw.CreateSequence();
    s.Append(tw.LocalMoveX(n, 1, 0.5f).SetEase(Ease::Linear))
        .Append(tw.LocalMoveX(n, 2, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++callbacks; })
        .SetLoops(2);
    Watch(s, calls);
    Frames(world, 5);
    // Five frames are 1.25 s, so the second loop is 0.25 s old and its first tween is half done.
    // The 0.5 requires x to start again from 0; starting from the 2 left by the first loop would
    // give 1.5.
    EXPECT_NEAR(X(n), 0.5f, EPS);
    EXPECT_EQ(callbacks, 1);
    Frames(world, 3);
    EXPECT_FLOAT_EQ(X(n), 2);
    // The callback belongs to the timeline and runs once per loop, whereas OnComplete waits for
    // the end of the last loop.
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(calls.completes, 1);
}

TEST(TweenSequence, RefusesTweensThatAlreadyRanAndAdditionsOnceStarted) {
    World world;
    LogCapture log(world);
    Node* n = world.CreateNode("N");
    auto& tw = world.tweens();
    Tween running = tw.LocalMoveX(n, 1, 1.0f);
    Sequence s = tw.CreateSequence();
    s.Append(tw.ScaleX(n, 2, 1.0f));
    Frames(world, 1);
    // The two refusals have different reasons: running has already advanced a frame, while the new
    // tween after it is fresh but the sequence itself has started. Each logs one warning, and the
    // duration stays that of the single accepted tween.
    s.Append(running);
    s.Append(tw.LocalMoveY(n, 1, 1.0f));
    EXPECT_EQ(log.Count(LogKind::Warning), 2);
    EXPECT_FLOAT_EQ(s.duration(), 1.0f);
    EXPECT_TRUE(running.IsActive()) << "a refused tween goes on by itself";
}

TEST(TweenSequence, CompleteRunsTheRestAtOnce) {
    World world;
    Node* n = world.CreateNode("N");
    auto& tw = world.tweens();
    int callbacks = 0;
    Sequence s = tw.CreateSequence().SetId("INTRO");
    s.Append(tw.LocalMoveX(n, 1, 1.0f)).AppendCallback([&] { ++callbacks; }).Append(tw.ScaleX(n, 4, 1.0f));
    Frames(world, 1);
    // Only a quarter of the first tween has run. Completing has to finish it, run the callback and
    // carry the scale tween, which has not begun, to its end, all inside this call; the result
    // counts the one sequence with that id.
    EXPECT_EQ(tw.Complete("INTRO"), 1);
    EXPECT_FLOAT_EQ(X(n), 1);
    EXPECT_FLOAT_EQ(n->transform().localScale().x, 4);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(tw.IsTweening("INTRO"));
}

// ---------------------------------------------------------------- handles and ids

TEST(TweenControl, KillByIdStopsWhereItIsWithoutCompleting) {
    World world;
    Node* n = world.CreateNode("N");
    Node* other = world.CreateNode("Other");
    auto& tw = world.tweens();
    Calls calls;
    Tween t = tw.LocalMoveX(n, 10, 1.0f).SetEase(Ease::Linear).SetId("WAVE_TWEEN");
    Watch(t, calls);
    Tween keep = tw.LocalMoveX(other, 10, 1.0f).SetEase(Ease::Linear);
    EXPECT_NE(t.handle(), keep.handle());
    Frames(world, 2);
    EXPECT_TRUE(tw.IsTweening("WAVE_TWEEN"));
    EXPECT_EQ(tw.Kill("WAVE_TWEEN"), 1);
    EXPECT_FALSE(tw.IsTweening("WAVE_TWEEN"));
    Frames(world, 4);
    // Killed at half time, x stays at 5 through the four later frames; completing would have put
    // it at 10.
    EXPECT_FLOAT_EQ(X(n), 5);
    EXPECT_EQ(calls.completes, 0);
    EXPECT_EQ(calls.kills, 1);
    EXPECT_FLOAT_EQ(X(other), 10) << "only the named tween stopped";
    // Nothing carries the id any more, so a second kill finds no tween and returns 0 without
    // running OnKill again.
    EXPECT_EQ(tw.Kill("WAVE_TWEEN"), 0);
}

TEST(TweenControl, CompleteJumpsToTheEndAndRunsOnComplete) {
    struct Case {
        const char* name;
        std::function<int(TweenManager&, const Tween&)> complete;
    };
    const Case cases[] = {
        {"string id", [](TweenManager& tw, const Tween&) { return tw.Complete("MOVE"); }},
        {"int id", [](TweenManager& tw, const Tween&) { return tw.CompleteId(42); }},
        {"handle", [](TweenManager& tw, const Tween& t) { return tw.Complete(t.handle()); }},
        {"kill with complete", [](TweenManager& tw, const Tween& t) { return tw.Kill(t.handle(), true); }},
    };
    for (const Case& c : cases) {
        World world;
        Node* n = world.CreateNode("N");
        Calls calls;
        // One tween carries a string id and a number id together, so the second SetId must not
        // erase the first. With two incremental loops of 3 the end is 6, which tells the end of
        // the last loop from the end of the current one.
        Tween t = world.tweens().LocalMoveX(n, 3, 1.0f).SetId("MOVE").SetId(42).SetLoops(2, LoopType::Incremental);
        Watch(t, calls);
        Frames(world, 1);
        EXPECT_EQ(c.complete(world.tweens(), t), 1) << c.name;
        EXPECT_FLOAT_EQ(X(n), 6) << c.name << ": the end of the last loop";
        EXPECT_EQ(calls.completes, 1) << c.name;
        EXPECT_EQ(calls.kills, 1) << c.name;
        Frames(world, 2);
        EXPECT_FLOAT_EQ(X(n), 6) << c.name;
        EXPECT_FALSE(world.tweens().IsTweeningId(42)) << c.name;
    }
}

TEST(TweenControl, CompletingDuringTheDelayReadsTheStartThenEnds) {
    World world;
    Node* n = world.CreateNode("N");
    n->transform().SetLocalPosition({2, 0, 0});
    Tween t = world.tweens().LocalMoveY(n, 5, 1.0f).SetDelay(3.0f);
    Frames(world, 1);
    t.Complete();
    // Completing skips the rest of the delay but still needs the start value: the y tween takes y
    // to 5 and leaves x at the 2 it was given before.
    EXPECT_EQ(n->transform().localPosition(), (Vector3{2, 5, 0}));
}

TEST(TweenControl, DelayedCallsDieByHandleIdOrTarget) {
    World world;
    Node* host = world.CreateNode("Host");
    auto& tw = world.tweens();
    std::vector<std::string> fired;
    Tween byHandle = tw.DelayedCall(0.5f, [&] { fired.push_back("handle"); });
    tw.DelayedCall(0.5f, [&] { fired.push_back("id"); }).SetId("SPAWN_TIMER");
    tw.DelayedCall(0.5f, [&] { fired.push_back("target"); }).SetTarget(host);
    tw.DelayedCall(0.5f, [&] { fired.push_back("kept"); });
    Frames(world, 1);
    EXPECT_EQ(tw.Kill(byHandle.handle()), 1);
    EXPECT_EQ(tw.Kill("SPAWN_TIMER"), 1);
    // A delayed call moves no node, so SetTarget is what ties it to the host. Destroying the host
    // before the half second is over drops the call.
    world.Destroy(host);
    Frames(world, 4);
    EXPECT_EQ(fired, (std::vector<std::string>{"kept"}));
}

// ---------------------------------------------------------------- targets

TEST(TweenTarget, DiesWithItsDestroyedTarget) {
    World world;
    Node* n = world.CreateNode("N");
    Node* parent = world.CreateNode("P");
    Node* child = parent->AddChild("C");
    Node* bystander = world.CreateNode("B");
    auto& tw = world.tweens();
    Calls own, inSeq, ofChild;
    Tween t = tw.LocalMoveX(n, 10, 1.0f).SetId("N");
    Watch(t, own);
    Sequence s = tw.CreateSequence().Append(tw.LocalMoveX(bystander, 1, 1.0f)).Append(tw.LocalMoveX(n, 2, 1.0f));
    Watch(s, inSeq);
    Tween c = tw.LocalMoveX(child, 10, 1.0f);
    Watch(c, ofChild);
    Frames(world, 1);
    // The kill happens inside Destroy, not when the node is freed at the end of the frame; that is
    // why the counters can be checked before another frame runs.
    world.Destroy(n);
    world.Destroy(parent);  // the child goes with it, unnamed
    EXPECT_EQ(own.kills, 1);
    EXPECT_EQ(inSeq.kills, 1) << "a sequence holding a tween of the node goes too";
    EXPECT_FALSE(tw.IsTweening("N"));
    // The call still finds the tween and returns 1, but because the target is dying it neither
    // writes the value nor runs OnComplete.
    EXPECT_EQ(tw.Complete(c.handle()), 1);  // its target is dying: nothing is touched
    EXPECT_EQ(ofChild.completes, 0);
    Frames(world, 4);  // freed at the first frame's end; nothing may reach them after
    EXPECT_EQ(own.completes + inSeq.completes + ofChild.completes, 0);
    EXPECT_EQ(ofChild.kills, 1);
    EXPECT_EQ(tw.ActiveCount(), 0u);
}

TEST(TweenTarget, DiesWhenItsTargetIsRecycled) {
    World world;
    world.templates().Register("Bullet", [](Node& root) { root.AddChild("Trail"); });
    auto& tw = world.tweens();
    Node* b = world.templates().Spawn("Bullet", nullptr, {0, 0, 0});
    ASSERT_NE(b, nullptr);
    Node* trail = b->FindChild("Trail");
    Calls onRoot, onChild;
    Tween r = tw.Move(b, {10, 0, 0}, 1.0f);
    Watch(r, onRoot);
    Tween c = tw.ScaleX(trail, 3, 1.0f);
    Watch(c, onChild);
    bool timerFired = false;
    tw.DelayedCall(0.5f, [&] { timerFired = true; }).SetTarget(b);
    Frames(world, 1);
    world.templates().Recycle(b);
    // Recycling ends the tweens of the whole subtree at once. Left alive, they would go on moving
    // the instance for its next user, because the pool keeps the same nodes.
    EXPECT_EQ(onRoot.kills, 1);
    EXPECT_EQ(onChild.kills, 1);
    Node* again = world.templates().Spawn("Bullet", nullptr, {-5, 0, 0});
    ASSERT_EQ(again, b) << "the pool hands the same instance out";
    Frames(world, 4);
    EXPECT_EQ(again->transform().position(), (Vector3{-5, 0, 0})) << "the old tween no longer moves it";
    // One frame had already moved the scale to 1 + 2 * 0.4375 = 1.875, so reading 1 shows both
    // that the template state came back and that the tween stopped.
    EXPECT_FLOAT_EQ(trail->transform().localScale().x, 1);
    EXPECT_FALSE(timerFired);
    EXPECT_EQ(onRoot.completes + onChild.completes, 0);
}

TEST(TweenTarget, ATargetGivenLaterCountsAndAReplacedOneNoLonger) {
    World world;
    Node* first = world.CreateNode("First");
    Node* second = world.CreateNode("Second");
    Node* host = world.CreateNode("Host");
    auto& tw = world.tweens();
    Tween t = tw.Float(0, 1, 1.0f, [](float) {}).SetTarget(first);
    // A tween has one target at a time, so this replaces first. KillTarget(first) therefore finds
    // nothing, and KillTarget(second) ends the tween.
    t.SetTarget(second);
    Tween inner = tw.Float(0, 1, 1.0f, [](float) {});
    Sequence s = tw.CreateSequence().Append(inner);
    inner.SetTarget(host);  // given once it is inside the sequence
    EXPECT_EQ(tw.KillTarget(first), 0);
    EXPECT_TRUE(t.IsActive());
    world.Destroy(host);
    EXPECT_FALSE(s.IsActive()) << "the sequence goes with a target given to a tween inside it";
    EXPECT_EQ(tw.KillTarget(second), 1);
    EXPECT_FALSE(t.IsActive());
}

// ---------------------------------------------------------------- callbacks

TEST(TweenCallbacks, StartsAndKillsDuringTheWalkAreSafe) {
    World world;
    Node* a = world.CreateNode("A");
    Node* b = world.CreateNode("B");
    Node* c = world.CreateNode("C");
    auto& tw = world.tweens();
    // Declared empty so the callback below can capture them by reference before they are assigned.
    // A handle of 0 means not started yet, which keeps the callback from starting the tween for c
    // again on each update.
    Tween tb;
    Tween tc;
    int selfKills = 0;
    tw.LocalMoveX(a, 1, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        if (tb.IsActive()) tb.Kill();
        if (tc.handle() == 0) tc = tw.LocalMoveX(c, 1, 1.0f).SetEase(Ease::Linear);
    });
    tb = tw.LocalMoveX(b, 1, 1.0f);
    Tween self = tw.LocalMoveY(a, 1, 1.0f);
    // The tween kills itself from inside its own update. The engine has to finish that call
    // without using a removed tween, and OnKill must run just once.
    self.OnUpdate([&] { self.Kill(); }).OnKill([&] { ++selfKills; });
    Frames(world, 1);
    EXPECT_FLOAT_EQ(X(b), 0) << "killed earlier in the walk: skipped";
    EXPECT_FLOAT_EQ(X(c), 0) << "started during the walk: moves from the next frame";
    EXPECT_EQ(selfKills, 1);
    Frames(world, 1);
    EXPECT_NEAR(X(c), 0.25f, EPS);
    // One frame of the default ease gives OutQuad(0.25) = 1 - 0.75 * 0.75 = 0.4375, and the second
    // frame adds nothing.
    EXPECT_NEAR(a->transform().localPosition().y, 0.4375f, EPS) << "killed itself after its first change";
    EXPECT_EQ(selfKills, 1);
}

TEST(TweenCallbacks, CompleteCanChainTheNextTween) {
    World world;
    Node* n = world.CreateNode("N");
    auto& tw = world.tweens();
    // The new tween is created while the old one is completing. It reads its start as 1 and does
    // not advance in that frame, so one frame later it is half way to 0.
    tw.LocalMoveX(n, 1, 0.5f).OnComplete([&] { tw.LocalMoveX(n, 0, 0.5f).SetEase(Ease::Linear); });
    Frames(world, 2);
    EXPECT_FLOAT_EQ(X(n), 1);
    Frames(world, 1);
    EXPECT_NEAR(X(n), 0.5f, EPS);
}

TEST(TweenCallbacks, AThrowingCallbackIsLoggedAndOnlyItsTweenDies) {
    World world;
    LogCapture log(world);
    Node* n = world.CreateNode("N");
    Node* other = world.CreateNode("Other");
    auto& tw = world.tweens();
    Calls calls;
    Tween bad = tw.LocalMoveX(n, 1, 1.0f).SetId("BAD");
    Watch(bad, calls);
    bad.OnUpdate([] { throw std::runtime_error("boom"); });
    tw.LocalMoveX(other, 1, 1.0f);
    Frames(world, 4);
    // Four frames ran but only one exception was logged, so the tween was removed at the first
    // throw. Its OnKill still runs, and the other tween in the same walk reaches its end.
    EXPECT_EQ(log.Count(LogKind::Exception), 1);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().text.find("boom"), std::string::npos);
    EXPECT_EQ(calls.kills, 1);
    EXPECT_FALSE(tw.IsTweening("BAD"));
    EXPECT_FLOAT_EQ(X(other), 1);
}

TEST(TweenControl, KillAllStopsEverythingAndBadStartsAreRefused) {
    World world;
    LogCapture log(world);
    Node* n = world.CreateNode("N");
    auto& tw = world.tweens();
    Calls calls;
    Tween t = tw.LocalMoveX(n, 1, 1.0f);
    Watch(t, calls);
    bool fired = false;
    tw.DelayedCall(0.25f, [&] { fired = true; });
    // An OnKill that kills a later tween while KillAll walks the list, then uses its own state.
    Tween later;
    // Shared so that the test can read the count after the callback object is gone. The increment
    // comes after the nested Kill, so it touches the callback's captured state once the list has
    // changed; the callback has to stay alive until it returns.
    auto afterKill = std::make_shared<int>(0);
    tw.LocalMoveY(n, 2, 1.0f).OnKill([&tw, &later, afterKill] {
        tw.Kill(later.handle());
        ++*afterKill;
    });
    later = tw.LocalMoveY(n, 1, 1.0f);
    // A null node gives an empty tween with handle 0. The setters chained on it do nothing and add
    // no warnings, so callers may chain without checking first.
    Tween none = tw.Move(nullptr, {1, 1, 0}, 1.0f).SetId("X").SetEase(Ease::Linear);
    EXPECT_EQ(none.handle(), 0);
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(log.Count(LogKind::Warning), 1);
    tw.KillAll();
    EXPECT_EQ(tw.ActiveCount(), 0u);
    Frames(world, 2);
    EXPECT_FALSE(fired);
    // KillAll meets a list that shrinks under it, since the nested call removes later before its
    // turn. Each OnKill still runs once, none of the tweens completes, and x is 0 because no frame
    // ran before the kill.
    EXPECT_EQ(*afterKill, 1);
    EXPECT_FALSE(later.IsActive());
    EXPECT_EQ(calls.kills, 1);
    EXPECT_EQ(calls.completes, 0);
    EXPECT_FLOAT_EQ(X(n), 0);
}
