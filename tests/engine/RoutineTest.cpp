/*
 * Checks coroutine routines driven by a World: when each kind of wait resumes, what ends a
 * routine, and what happens to its frame, its handle and its exceptions. A routine runs inside
 * StartRoutine up to its first wait; after that, calls to World::Step carry it on. The small
 * routines at the top report through pointers to locals of the test, which are read between steps.
 * Whatever a routine or log listener may still write to while the world is torn down has to be
 * declared before that world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {

constexpr double FRAME = 0.1;

// An empty component, there just to give routines an owner whose life and active state the tests
// can change.
struct Host : Component {};

// Sets a flag when the routine's frame is destroyed: proves frames are freed, not leaked.
struct Probe {
    bool* destroyed;
    ~Probe() { *destroyed = true; }
};

// Log lines of one kind, captured from a world (declare before the world).
struct Captured {
    std::vector<std::string> warnings;
    std::vector<std::string> exceptions;
    // The listener keeps a pointer to this object, so the object must stay in place and outlive
    // the world it is attached to.
    void Attach(World& world) {
        world.logSinks().SetStderr(false);
        world.logSinks().Subscribe([this](const std::string& text, const std::string&, LogKind kind) {
            if (kind == LogKind::Warning) warnings.push_back(text);
            if (kind == LogKind::Exception) exceptions.push_back(text);
        });
    }
};

// The probe is a local of the coroutine, so its destructor runs when the frame is destroyed. The
// loop has no exit, so the flag can turn true only because the routine was ended from outside.
Routine Counting(int* resumes, bool* destroyed) {
    Probe probe{destroyed};
    for (;;) {
        co_await NextFrame();
        ++*resumes;
    }
}

// The name is taken by value and so is copied into the coroutine frame. A reference to the
// caller's temporary string would dangle after the first wait.
Routine Record(std::vector<std::string>* out, std::string name) {
    for (;;) {
        co_await NextFrame();
        out->push_back(name);
    }
}

// Callers start endedAt at a negative value, which then means "still waiting". The end is measured
// in real seconds for both kinds of wait, so scaled and real-time waits can be compared on one
// clock.
Routine Timed(bool realtime, double seconds, double* endedAt) {
    if (realtime) co_await WaitRealtime(seconds);
    else co_await WaitSeconds(static_cast<float>(seconds));
    *endedAt = World::Current()->clock().RealSeconds();
}

// The frame (counted by Time) in which the routine got past its one wait; -1 until then.
using ZeroWait = std::function<Routine(int64_t*)>;

// The wait is passed by value and kept in the frame for the whole suspension. The frame pointer is
// written only after the wait ends, so a wait that throws may be paired with a null pointer.
template <class W>
Routine AfterOne(W wait, int64_t* frame) {
    co_await wait;
    *frame = Time::frameCount();
}

// A wait type of the game's kind that derives from nothing: only `keepWaiting` matters.
struct Countdown {
    int left;
    // Counts down before it compares, so the starting number is the number of times it is asked.
    // Countdown{1} is over at the first question; Countdown{3} answers true, true, false.
    bool keepWaiting() { return --left > 0; }
};

// A wait opened by hand from the test. It counts the questions, which shows how often the
// scheduler polls it.
struct Gate : CustomWait {
    bool open = false;
    int asked = 0;
    bool keepWaiting() override {
        ++asked;
        return !open;
    }
};

// Starts a routine from its first Update: the frame's routine pass follows in the same frame.
struct StarterInUpdate : Component {
    std::function<Routine()> make;
    bool started = false;
    void Update() override {
        if (started) return;
        started = true;
        StartRoutine(this, make());
    }
};

}  // namespace

// ---------------------------------------------------------------- timed waits

TEST(RoutineTimedWait, ScaledWaitsFollowTimeScaleAndRealtimeWaitsDoNot) {
    struct Case {
        const char* name;
        bool realtime;
        float timeScale;
        double frame;
        double expectedRealEnd;  // < 0: never within a minute
    };
    // At scale 0.1 a 0.1 s frame adds 0.01 s of game time, so 2 s of it take 200 frames, or 20
    // real seconds. In the capped case a 1 s frame adds at most 1/3 s, so 2 s take six frames and
    // end at real second 6.
    const Case cases[] = {
        {"scaled 2 s at scale 0.1", false, 0.1f, FRAME, 20.0},
        {"real-time 2 s at scale 0.1", true, 0.1f, FRAME, 2.0},
        {"scaled at scale 0 never ends", false, 0.0f, FRAME, -1},
        {"real-time at scale 0 ends", true, 0.0f, FRAME, 2.0},
        {"scaled counts capped frames", false, 1.0f, 1.0, 6.0},  // 1/3 s a frame at most
        {"real-time is never capped", true, 1.0f, 1.0, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Node* node = world.CreateNode("N");
        Host* host = node->AddComponent<Host>();
        Time::SetTimeScale(c.timeScale, "test");
        double endedAt = -1;
        StartRoutine(host, Timed(c.realtime, 2.0, &endedAt));
        // Runs for up to a minute of real time, which is 600 frames of 0.1 s or 60 frames of 1 s,
        // and stops early once the routine has written its end time.
        for (int i = 0; i < static_cast<int>(60.0 / c.frame) && endedAt < 0; ++i) world.Step(c.frame);
        if (c.expectedRealEnd < 0) EXPECT_LT(endedAt, 0);
        else EXPECT_NEAR(endedAt, c.expectedRealEnd, 1e-6);
    }
}

TEST(RoutineTimedWait, WaitsOfNothingResumeOnALaterFrame) {
    struct Case {
        const char* name;
        std::function<Routine(int64_t*)> make;
    };
    // Every wait here is over as soon as it is asked about, so any delay seen below comes from the
    // scheduler and not from the wait.
    const Case cases[] = {
        {"NextFrame", [](int64_t* f) { return AfterOne(NextFrame(), f); }},
        {"WaitSeconds(0)", [](int64_t* f) { return AfterOne(WaitSeconds(0), f); }},
        {"WaitRealtime(0)", [](int64_t* f) { return AfterOne(WaitRealtime(0), f); }},
        {"WaitUntil already true", [](int64_t* f) { return AfterOne(WaitUntil([] { return true; }), f); }},
        {"custom wait already over", [](int64_t* f) { return AfterOne(Countdown{1}, f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Node* node = world.CreateNode("N");
        Host* host = node->AddComponent<Host>();

        int64_t between = -1;  // started between frames
        StartRoutine(host, c.make(&between));
        EXPECT_EQ(between, -1) << "never inside the starting call";
        // The world is new, so its first step is frame 1, and that is where a routine started
        // before it must get past its wait.
        world.Step(FRAME);
        EXPECT_EQ(between, 1);

        int64_t inUpdate = -1;  // started in frame 2's Update, before that frame's routine pass
        auto* starter = node->AddComponent<StarterInUpdate>();
        starter->make = [&] { return c.make(&inUpdate); };
        // The first of these steps is frame 2, whose Update starts the routine. The routine pass
        // later in frame 2 must leave it alone, so it gets past its wait in frame 3.
        world.Step(FRAME);
        world.Step(FRAME);
        EXPECT_EQ(inUpdate, 3);
    }
}

// ---------------------------------------------------------------- frame phases

namespace {
struct PhaseJournal : Component {
    std::vector<std::string>* out = nullptr;
    void FixedUpdate() override { out->push_back("FixedUpdate"); }
    void Update() override { out->push_back("Update"); }
    void LateUpdate() override { out->push_back("LateUpdate"); }
};

// The kind picks the wait: 0 for the fixed step, 1 for the next frame, 2 for the end of the frame.
// The word is written after resuming, so its place in the log shows where in the frame the routine
// woke.
Routine Looping(std::vector<std::string>* out, int kind) {
    for (;;) {
        if (kind == 0) co_await WaitFixedStep();
        if (kind == 1) co_await NextFrame();
        if (kind == 2) co_await WaitEndOfFrame();
        out->push_back(kind == 0 ? "fixed" : kind == 1 ? "frame" : "end");
    }
}
}  // namespace

TEST(RoutinePhase, EachKindOfWaitResumesAtItsPlaceInTheFrame) {
    std::vector<std::string> log;
    World world;
    Node* node = world.CreateNode("N");
    node->AddComponent<PhaseJournal>()->out = &log;
    Host* host = node->AddComponent<Host>();
    // Started in the reverse of the order expected within a frame, so the log can come out right
    // only if the phases decide it and not the starting order.
    StartRoutine(host, Looping(&log, 2));
    StartRoutine(host, Looping(&log, 1));
    StartRoutine(host, Looping(&log, 0));

    world.Step(0.04);  // two fixed steps
    EXPECT_EQ(log, (std::vector<std::string>{"FixedUpdate", "fixed", "FixedUpdate", "fixed", "Update", "frame",
                                             "LateUpdate", "end"}));

    log.clear();
    Time::SetTimeScale(0);  // no fixed steps, so fixed-step waits stay
    world.Step(0.04);
    EXPECT_EQ(log, (std::vector<std::string>{"Update", "frame", "LateUpdate", "end"}));
}

TEST(RoutinePhase, WithinAKindRoutinesResumeInTheOrderTheirWaitsBegan) {
    std::vector<std::string> order;
    World world;
    Host* host = world.CreateNode("N")->AddComponent<Host>();
    StartRoutine(host, Record(&order, "a"));
    StartRoutine(host, Record(&order, "b"));
    StartRoutine(host, Record(&order, "c"));
    world.Step(FRAME);
    world.Step(FRAME);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));

    // Started first, but its second wait begins a frame after the other's: it resumes second.
    order.clear();
    World other;
    Host* h = other.CreateNode("N")->AddComponent<Host>();
    // The lambda coroutines take what they need as parameters, which are copied into the frame.
    // Captures would stay in the lambda object, and a coroutine that outlived that object would
    // read freed memory.
    auto late = [](std::vector<std::string>* out) -> Routine {
        co_await NextFrame();
        co_await WaitSeconds(0.1f);
        out->push_back("started first");
    };
    auto early = [](std::vector<std::string>* out) -> Routine {
        co_await WaitSeconds(0.2f);
        out->push_back("waited first");
    };
    StartRoutine(h, late(&order));
    StartRoutine(h, early(&order));
    // In frame 1 the first routine resumes and begins its 0.1 s wait, while the other has been
    // waiting since before that frame. Both are due in frame 2, where the older wait goes first.
    other.Step(FRAME);
    other.Step(FRAME);
    EXPECT_EQ(order, (std::vector<std::string>{"waited first", "started first"}));
}

// ---------------------------------------------------------------- hosts

TEST(RoutineHost, LeavingTheActiveHierarchyEndsTheRoutineForGood) {
    struct Case {
        const char* name;
        std::function<void(World&, Node* parent, Node* node, Host* host)> act;
        bool keepsRunning;
        bool revive;  // bring the nodes back a frame later: the routine stays ended
    };
    // Losing the active state or being destroyed ends the routine, even when the node is active
    // again before the next step. Disabling just the component does not: that routine keeps
    // resuming.
    const Case cases[] = {
        {"deactivate the node", [](World&, Node*, Node* n, Host*) { n->SetActive(false); }, false, true},
        {"deactivate and reactivate in the frame",
         [](World&, Node*, Node* n, Host*) {
             n->SetActive(false);
             n->SetActive(true);
         },
         false, false},
        {"deactivate the parent", [](World&, Node* p, Node*, Host*) { p->SetActive(false); }, false, true},
        {"destroy the node", [](World& w, Node*, Node* n, Host*) { w.Destroy(n); }, false, false},
        {"destroy the component", [](World& w, Node*, Node*, Host* h) { w.Destroy(h); }, false, false},
        {"disable the component only", [](World&, Node*, Node*, Host* h) { h->SetEnabled(false); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the world because a routine still running at the end of the case is
        // freed by the world's destructor, and its probe then writes here.
        bool destroyed = false;
        World world;
        Node* parent = world.CreateNode("Parent");
        Node* node = parent->AddChild("N");
        Host* host = node->AddComponent<Host>();
        int resumes = 0;
        RoutineHandle handle = StartRoutine(host, Counting(&resumes, &destroyed));
        world.Step(FRAME);
        ASSERT_EQ(resumes, 1);

        c.act(world, parent, node, host);
        world.Step(FRAME);
        // Both nodes are switched on, so the same step serves the case that turned off the parent
        // and the one that turned off the node.
        if (c.revive) {
            parent->SetActive(true);
            node->SetActive(true);
        }
        world.Step(FRAME);
        if (c.keepsRunning) {
            // One resume before the action and one in each of the two steps after it. An ended
            // routine stays at the single resume from before the action.
            EXPECT_EQ(resumes, 3);
            EXPECT_TRUE(world.routines().IsRunning(handle));
            EXPECT_FALSE(destroyed);
        } else {
            EXPECT_EQ(resumes, 1);
            EXPECT_FALSE(world.routines().IsRunning(handle));
            EXPECT_TRUE(destroyed) << "the coroutine frame is freed";
            EXPECT_EQ(world.routines().count(), 0u);
        }
    }
}

TEST(RoutineHost, WorldHostedRoutineOutlivesNodesAndEndsAtTeardown) {
    bool destroyed = false;
    int resumes = 0;
    {
        World world;
        Node* node = world.CreateNode("N");
        node->AddComponent<Host>();
        // Hosted by the world itself, so neither deactivating nor destroying the node touches it,
        // and it resumes in each of the three steps.
        StartRoutine(world, Counting(&resumes, &destroyed));
        world.Step(FRAME);
        node->SetActive(false);
        world.Destroy(node);
        world.Step(FRAME);
        world.Step(FRAME);
        EXPECT_EQ(resumes, 3);
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed) << "teardown frees the frame";
}

TEST(RoutineHost, StartOnAnInactiveHostIsRefused) {
    struct Case {
        const char* name;
        std::function<Host*(World&)> make;
    };
    const Case cases[] = {
        {"inactive node",
         [](World& w) {
             Node* n = w.CreateNode("Off");
             Host* h = n->AddComponent<Host>();
             n->SetActive(false);
             return h;
         }},
        {"inactive parent",
         [](World& w) {
             Node* p = w.CreateNode("Off");
             Host* h = p->AddChild("Child")->AddComponent<Host>();
             p->SetActive(false);
             return h;
         }},
        {"destroying host",
         [](World& w) {
             // The host is handed on straight after Destroy with no step between, so the start
             // must be refused on a component already marked for destruction.
             Host* h = w.CreateNode("Gone")->AddComponent<Host>();
             w.Destroy(h);
             return h;
         }},
        {"no host", [](World&) { return static_cast<Host*>(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Captured logs;
        World world;
        logs.Attach(world);
        int resumes = 0;
        auto body = [](int* ran) -> Routine {
            *ran = 1;
            co_return;
        };
        // Calling the coroutine only creates it suspended; StartRoutine is what would run it. This
        // body has no wait, so an accepted start would have set the flag at once.
        RoutineHandle handle = StartRoutine(c.make(world), body(&resumes));
        EXPECT_TRUE(handle.empty());
        EXPECT_EQ(resumes, 0) << "the body never runs";
        EXPECT_EQ(logs.warnings.size(), 1u);
        EXPECT_EQ(world.routines().count(), 0u);
    }
}

// ---------------------------------------------------------------- handles

TEST(RoutineHandles, StoppingEndsAtOnceAndStaleHandlesStopNothing) {
    World world;
    Node* node = world.CreateNode("N");
    Host* host = node->AddComponent<Host>();
    auto once = []() -> Routine { co_await NextFrame(); };
    RoutineHandle finished = StartRoutine(host, once());
    world.Step(FRAME);
    EXPECT_FALSE(world.routines().IsRunning(finished));

    bool destroyed = false;
    int resumes = 0;
    RoutineHandle live = StartRoutine(host, Counting(&resumes, &destroyed));
    // Old and new handle share an id, so the id alone cannot tell whether a handle is stale. The
    // following stop with the old handle has to be recognised by something more.
    EXPECT_EQ(live.id, finished.id) << "the finished routine's slot is reused";
    StopRoutine(finished);
    StopRoutine(RoutineHandle{});
    world.Step(FRAME);
    EXPECT_EQ(resumes, 1) << "a stale handle stopped the slot's new routine";

    StopRoutine(live);
    // Checked without a step in between: a stop from outside frees the frame within the call.
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(world.routines().IsRunning(live));
    StopRoutine(live);  // twice: nothing
    world.Step(FRAME);
    EXPECT_EQ(resumes, 1);
}

TEST(RoutineHandles, StopAllStopsOnlyThatHostsRoutines) {
    std::vector<std::string> order;
    World world;
    Host* a = world.CreateNode("A")->AddComponent<Host>();
    Host* b = world.CreateNode("B")->AddComponent<Host>();
    StartRoutine(a, Record(&order, "a1"));
    StartRoutine(b, Record(&order, "b"));
    StartRoutine(a, Record(&order, "a2"));
    StartRoutine(world, Record(&order, "world"));
    StopAllRoutines(a);
    world.Step(FRAME);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "world"}));
}

// Frame 1 resumes First, which starts Second, and Second runs to its wait before First goes on.
// SelfStop then stops itself but still runs to its next wait. Frame 2 resumes Second, and frame 3
// adds nothing.
TEST(RoutineHandles, RoutineCanStartItsSuccessorAndStopItself) {
    std::vector<std::string> log;
    World world;
    Host* host = world.CreateNode("N")->AddComponent<Host>();

    struct Chain {
        static Routine Second(std::vector<std::string>* out) {
            out->push_back("second runs");
            co_await NextFrame();
            out->push_back("second resumes");
        }
        static Routine First(Host* h, std::vector<std::string>* out) {
            co_await NextFrame();
            StartRoutine(h, Second(out));
            out->push_back("first returns");
        }
        static Routine SelfStop(RoutineHandle* self, std::vector<std::string>* out) {
            co_await NextFrame();
            // Stopping the routine that is currently running cannot destroy its frame under it.
            // The code after the call still runs, and the routine ends when it reaches its next
            // wait.
            StopRoutine(*self);
            out->push_back("runs to its next wait");
            co_await NextFrame();
            out->push_back("never");
        }
    };
    StartRoutine(host, Chain::First(host, &log));
    // The handle exists before the routine and is passed by address, because its value is known
    // only once StartRoutine has returned. The routine reads it after its first wait, by which
    // time it is filled in.
    RoutineHandle self;
    self = StartRoutine(host, Chain::SelfStop(&self, &log));
    world.Step(FRAME);
    world.Step(FRAME);
    world.Step(FRAME);
    EXPECT_EQ(log, (std::vector<std::string>{"second runs", "first returns", "runs to its next wait",
                                             "second resumes"}));
    EXPECT_EQ(world.routines().count(), 0u);
}

// ---------------------------------------------------------------- nesting, conditions, errors

namespace {
Routine Child(std::vector<std::string>* out) {
    out->push_back("child starts");
    co_await NextFrame();
    out->push_back("child middle");
    co_await WaitSeconds(0.2f);
    out->push_back("child ends");
}

Routine Parent(std::vector<std::string>* out) {
    out->push_back("parent starts");
    // Awaiting another routine runs it at once up to its first wait, within the same call. The
    // parent goes on in the frame in which the child finishes.
    co_await Child(out);
    out->push_back("parent resumes");
    co_await NextFrame();
    out->push_back("parent ends");
}

// Throws either inside the StartRoutine call or during a later step, which covers both places
// where an exception can leave a routine.
Routine Throwing(bool beforeWait) {
    if (beforeWait) throw std::runtime_error("boom");
    co_await NextFrame();
    throw std::runtime_error("boom");
}
}  // namespace

TEST(RoutineNested, ChildRunsAtOnceAndParentResumesWhenItFinishes) {
    std::vector<std::string> log;
    World world;
    Host* host = world.CreateNode("N")->AddComponent<Host>();
    StartRoutine(host, Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent starts", "child starts"}));
    world.Step(FRAME);
    EXPECT_EQ(log.back(), "child middle");
    // The child's 0.2 s wait began in frame 1, so after frame 2 only 0.1 s has passed and nothing
    // is added. Frame 3 ends the wait and the parent resumes in that same frame.
    world.Step(FRAME);
    EXPECT_EQ(log.back(), "child middle");
    world.Step(FRAME);
    EXPECT_EQ(log, (std::vector<std::string>{"parent starts", "child starts", "child middle", "child ends",
                                             "parent resumes"}));
    world.Step(FRAME);
    EXPECT_EQ(log.back(), "parent ends");
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST(RoutineNested, StoppingOrTeardownFreesTheWholeChain) {
    struct Chain {
        static Routine Inner(bool* destroyed) {
            Probe probe{destroyed};
            for (;;) co_await NextFrame();
        }
        static Routine Outer(bool* outer, bool* inner) {
            Probe probe{outer};
            co_await Inner(inner);
        }
    };
    // All four flags outlive the world, since tearing it down runs the second chain's probes.
    bool stoppedOuter = false, stoppedInner = false, tornOuter = false, tornInner = false;
    {
        World world;
        Host* host = world.CreateNode("N")->AddComponent<Host>();
        RoutineHandle handle = StartRoutine(host, Chain::Outer(&stoppedOuter, &stoppedInner));
        StartRoutine(host, Chain::Outer(&tornOuter, &tornInner));
        world.Step(FRAME);
        // The handle names just the outer routine, yet the inner one it is waiting for must be
        // freed with it, while the other chain on the same host stays alive.
        StopRoutine(handle);
        EXPECT_TRUE(stoppedOuter && stoppedInner);
        EXPECT_FALSE(tornOuter || tornInner);
    }
    EXPECT_TRUE(tornOuter && tornInner);
}

TEST(RoutineNested, ChildExceptionReachesTheParent) {
    Captured logs;
    World world;
    logs.Attach(world);
    Host* host = world.CreateNode("N")->AddComponent<Host>();
    std::string caught;
    auto parent = [](std::string* out) -> Routine {
        try {
            // The child throws in frame 1, after its own wait. The exception comes out of this
            // co_await, and because it is caught here it does not reach the log.
            co_await Throwing(false);
        } catch (const std::exception& e) {
            *out = e.what();
        }
    };
    StartRoutine(host, parent(&caught));
    world.Step(FRAME);
    EXPECT_EQ(caught, "boom");
    EXPECT_TRUE(logs.exceptions.empty());
}

TEST(RoutineCondition, WaitUntilAsksOncePerFrameFromTheNextFrame) {
    World world;
    Host* host = world.CreateNode("N")->AddComponent<Host>();
    bool ready = false;
    int asked = 0;
    bool done = false;
    auto body = [](bool* r, int* a, bool* d) -> Routine {
        co_await WaitUntil([r, a] {
            ++*a;
            return *r;
        });
        *d = true;
    };
    StartRoutine(host, body(&ready, &asked, &done));
    // Starting the routine does not ask the condition; the first question comes with the first
    // step. Three steps give three questions and the fourth finds it true, so the fifth step must
    // not ask again.
    EXPECT_EQ(asked, 0);
    for (int i = 0; i < 3; ++i) world.Step(FRAME);
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(done);
    ready = true;
    world.Step(FRAME);
    EXPECT_TRUE(done);
    world.Step(FRAME);
    EXPECT_EQ(asked, 4);
}

TEST(RoutineCondition, CustomWaitsByPointerAndByValue) {
    World world;
    Host* host = world.CreateNode("N")->AddComponent<Host>();

    // Through a shared_ptr the wait keeps its object alive, even once the caller lets go.
    auto gate = std::make_shared<Gate>();
    std::weak_ptr<Gate> watch = gate;
    bool passed = false;
    auto throughGate = [](std::shared_ptr<Gate> g, bool* p) -> Routine {
        co_await std::move(g);
        *p = true;
    };
    // The pointer is moved in, so the test keeps only the weak one. The object staying alive
    // across the step shows that the waiting routine owns it.
    StartRoutine(host, throughGate(std::move(gate), &passed));
    world.Step(FRAME);
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(watch.lock()->asked, 1);
    watch.lock()->open = true;
    world.Step(FRAME);
    EXPECT_TRUE(passed);
    EXPECT_TRUE(watch.expired()) << "the routine's frame released the wait";

    // A temporary of a type with only keepWaiting(): lives in the frame for the whole wait.
    int64_t frame = -1;
    StartRoutine(host, AfterOne(Countdown{3}, &frame));
    const int64_t start = Time::frameCount();
    // The questions come in the three frames after the start, and the third ends the wait. The
    // fourth step is a spare that must not change the recorded frame.
    for (int i = 0; i < 4; ++i) world.Step(FRAME);
    EXPECT_EQ(frame, start + 3);

    // A null pointer does not wait.
    bool past = false;
    auto nullWait = [](bool* p) -> Routine {
        co_await std::shared_ptr<Gate>();
        *p = true;
    };
    StartRoutine(host, nullWait(&past));
    // Checked with no step after the start: the routine ran straight past the null pointer inside
    // StartRoutine.
    EXPECT_TRUE(past);
}

TEST(RoutineError, ExceptionsAreLoggedAndEndOnlyThatRoutine) {
    struct ThrowingWait : CustomWait {
        bool keepWaiting() override { throw std::runtime_error("bad wait"); }
    };
    struct Case {
        const char* name;
        std::function<Routine()> make;
        const char* message;
    };
    // The last case passes a null frame pointer to AfterOne. The wait throws when asked, so the
    // line that would write through the pointer is not reached.
    const Case cases[] = {
        {"throws before its first wait", [] { return Throwing(true); }, "boom"},
        {"throws when resumed", [] { return Throwing(false); }, "boom"},
        {"its custom wait throws", [] { return AfterOne(std::make_shared<ThrowingWait>(), nullptr); }, "bad wait"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Captured logs;
        std::vector<std::string> journal;
        World world;
        logs.Attach(world);
        Node* node = world.CreateNode("N");
        node->AddComponent<PhaseJournal>()->out = &journal;
        Host* host = node->AddComponent<Host>();
        StartRoutine(host, c.make());
        StartRoutine(host, Record(&journal, "other"));
        world.Step(FRAME);
        world.Step(FRAME);
        // Two steps but just one logged exception, so a routine that failed is not resumed or
        // asked again in the second frame.
        ASSERT_EQ(logs.exceptions.size(), 1u);
        EXPECT_NE(logs.exceptions[0].find(c.message), std::string::npos) << logs.exceptions[0];
        // LateUpdate comes after the routine pass, so finding it last shows that the rest of the
        // frame still ran. The other routine recorded both frames and is the one still counted.
        EXPECT_EQ(journal.back(), "LateUpdate") << "the frame went on";
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "other"), 2);
        EXPECT_EQ(world.routines().count(), 1u);
    }
}
