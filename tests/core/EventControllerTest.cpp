/*
 * Each test builds a small scene inside the LoadScene callback, drives it with frames or raised
 * events, and compares what happened with an exact expected sequence. Probes below the event
 * controller or the persistent container append to one shared journal, so its order shows
 * registration, waking, starting and event delivery across members. Start-up runs after the
 * building callback, which is why controllers can be attached before their members exist. Journals
 * and recorders are declared before the World, so they outlive the components that point at them.
 * Most tests clear the journal after start-up to check only the later calls.
 */
#include "core/EventController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/CameraHelper.h"
#include "core/Controllers.h"
#include "core/EventName.h"
#include "core/IController.h"
#include "core/Pool.h"
#include "core/StaticObjectsContainer.h"
#include "core/_EmptyController.h"
#include "core/_EmptyGroup.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "services/ConsentController.h"
#include "services/ServicesController.h"
#include "support/LogCapture.h"

using namespace Drovik;
using engine::Node;
using engine::World;
using Journal = std::vector<std::string>;

namespace {

// A controller of every lifecycle kind that writes what reaches it as "id:What".
struct Probe : _BaseBehaviour,
               IController,
               IEventListener,
               IEventAwake,
               IEventStart,
               IEventUpdate,
               IEventFixedUpdate,
               IEventLateUpdate,
               IEventPauseApp,
               IEventQuitApp {
    // Not owned: the journal has to outlive the probe, since each callback writes through this
    // pointer.
    Journal* journal;
    std::string id;
    // Off by default, so tests that compare the whole journal can step frames without the
    // per-frame entries getting in the way. The delta times below are recorded either way.
    bool frames = false;  // also note the per-frame calls
    // The parameter is passed by reference to the probe's own copy, so a callback can change it
    // and pass the changed value on.
    std::function<void(std::string_view, EventParam&)> onEvent;
    std::function<void()> onAwake;
    std::vector<float> updates, fixedUpdates, lateUpdates;

    Probe(Journal* j, std::string i) : journal(j), id(std::move(i)) {}
    void Note(const std::string& what) { journal->push_back(id + ":" + what); }

    void LocateController() override {
        // The registry holds one entry per type, so with several probes the last one to register
        // wins. Tests therefore keep the pointers AddProbe returns instead of looking probes up.
        Note("Locate");
        Controllers::Add<Probe>(this);
    }
    // Answers with the node's own flag. Switching a probe's node off is how the tests take it out
    // of the calls.
    bool IsActive() const override { return node()->activeSelf(); }
    void OnEventRaise(std::string_view gameEvent, EventParam param) override {
        // Noted before the callback runs, so if the callback raises another event, that event's
        // entries come after this one in the journal.
        Note(std::string(gameEvent));
        if (onEvent) onEvent(gameEvent, param);
    }
    void BehaviourAwake() override {
        Note("Awake");
        if (onAwake) onAwake();
    }
    void BehaviourStart() override { Note("Start"); }
    void BehaviourUpdate(float dt) override {
        updates.push_back(dt);
        if (frames) Note("Update");
    }
    void BehaviourFixedUpdate(float dt) override {
        fixedUpdates.push_back(dt);
        if (frames) Note("Fixed");
    }
    void BehaviourLateUpdate(float dt) override {
        lateUpdates.push_back(dt);
        if (frames) Note("Late");
    }
    void BehaviourPauseApp(bool isPause) override { Note(isPause ? "Pause" : "Resume"); }
    void BehaviourQuitApp() override { Note("Quit"); }
};

// Adds a child node named after the id with a probe on it. The returned probe's node can serve as
// the parent for the next level, which is how the tests build deeper trees.
Probe* AddProbe(Node* parent, Journal& j, const std::string& id) {
    return parent->AddChild(id)->AddComponent<Probe>(&j, id);
}

// The persistent container with its controllers parent; returns the parent.
Node* AddContainer(World& w, const std::string& name, StaticObjectsContainer** out = nullptr) {
    Node* root = w.CreateNode(name);
    auto* container = root->AddComponent<StaticObjectsContainer>();
    Node* parent = root->AddChild("Controllers");
    // Has to be set while the scene is still being built, because the event controller reaches the
    // persistent members through this parent once start-up runs.
    container->staticControllersParent = parent;
    if (out) *out = container;
    return parent;
}

// The scene's event controller on a root of its own; its members go below the returned node.
Node* AddEventController(World& w, EventController** out = nullptr, bool isDontDestroy = false) {
    Node* root = w.CreateNode("EventController");
    // The flag goes to the component's constructor, so it is settled before start-up begins.
    auto* controller = root->AddComponent<EventController>(isDontDestroy);
    if (out) *out = controller;
    return root;
}

}  // namespace

// ---------------------------------------------------------------- start-up

TEST(EventControllerStartUp, OneControllerRegistersThenWakesThenStartsItsMembersInOrder) {
    Journal j;
    World world;
    EventController* ec = nullptr;
    Probe* a = nullptr;
    world.LoadScene([&](World& w) {
        Node* root = AddEventController(w, &ec);
        // Added after the controller is already attached, and still found: members are collected
        // when the scene starts, not when the component is added.
        a = AddProbe(root, j, "a");
        AddProbe(root, j, "b");
    });
    EXPECT_EQ(EventController::Instance(), ec);
    EXPECT_EQ(Controllers::Get<EventController>(), ec);
    EXPECT_NE(Controllers::Get<Probe>(), a) << "the later probe of the same type replaced the first";
    // Both Locate calls come before either Awake, so a member that wakes can already look up the
    // others. Start is absent because no frame has run yet.
    EXPECT_EQ(j, (Journal{"a:Locate", "b:Locate", "a:Awake", "b:Awake"}));
    EXPECT_EQ(world.application().targetFrameRate, 60);
    world.Step(1.0 / 60);
    // The second frame shows that Start is called once and not on each frame.
    world.Step(1.0 / 60);
    EXPECT_EQ(j, (Journal{"a:Locate", "b:Locate", "a:Awake", "b:Awake", "a:Start", "b:Start"}));
}

TEST(EventControllerStartUp, ASecondControllerStopsStartUpWithTheException) {
    Journal j;
    World world;
    LogCapture log(world);
    EventController* second = nullptr;
    world.LoadScene([&](World& w) {
        Node* first = w.CreateNode("EventController");
        first->AddComponent<EventController>();
        AddProbe(first, j, "a");
        Node* other = w.CreateNode("EventController (1)");
        second = other->AddComponent<EventController>();
        AddProbe(other, j, "b");
    });
    // The exception ends up in the log and does not escape LoadScene, so the test carries on and
    // can inspect what state is left behind.
    EXPECT_EQ(log.Texts({engine::LogKind::Exception}), (std::vector<std::string>{"More than 1 EventController on Scene"}));
    EXPECT_EQ(EventController::Instance(), nullptr);
    EXPECT_NE(EventController::Instance(), second);
    EXPECT_EQ(Controllers::Get<EventController>(), nullptr);
    // Several frames give any late Start or Awake a chance to show up in the journal before it is
    // checked.
    for (int i = 0; i < 3; ++i) world.Step(1.0 / 60);
    EventController::RaiseEvent("PING");
    EXPECT_TRUE(j.empty()) << "nothing registers, wakes, starts or listens";
}

TEST(EventControllerStartUp, AfterAReloadTheNewControllerReplacesThePersistentOne) {
    Journal j;
    World world;
    StaticObjectsContainer* kept = nullptr;
    EventController* first = nullptr;
    world.LoadScene([&](World& w) {
        Node* parent = AddContainer(w, "Static", &kept);
        AddProbe(parent, j, "s");
        // Both this controller and its successor are built with the flag set, so the first
        // outlives its own scene and has to be replaced when the second arrives.
        Node* root = AddEventController(w, &first, true);
        AddProbe(root, j, "a1");
    });
    world.Step(1.0 / 60);
    // Weak references taken before the reload, because the raw pointers may dangle afterwards and
    // must not be followed to find out.
    engine::Ref<EventController> oldController(first);
    engine::Ref<StaticObjectsContainer> keptRef(kept);
    StaticObjectsContainer* arriving = nullptr;
    EventController* second = nullptr;
    // Drops the first round of calls, so an s:Locate found later proves that the new controller
    // ran the surviving member through start-up again.
    j.clear();
    world.LoadScene([&](World& w) {
        AddContainer(w, "Static (new scene)", &arriving);
        Node* root = AddEventController(w, &second, true);
        AddProbe(root, j, "a2");
    });
    engine::Ref<StaticObjectsContainer> arrivingRef(arriving);
    EXPECT_EQ(EventController::Instance(), second);
    EXPECT_FALSE(oldController.alive());
    EXPECT_TRUE(keptRef.alive());
    EXPECT_FALSE(arrivingRef.alive()) << "a second container arriving with the new scene is destroyed";
    // The persistent probe is registered and woken a second time by the new controller, so code in
    // such members has to cope with repeated calls. The old scene's a1 no longer appears.
    EXPECT_EQ(j, (Journal{"s:Locate", "a2:Locate", "s:Awake", "a2:Awake"}));
    world.Step(1.0 / 60);
    j.clear();
    EventController::RaiseEvent("PING");
    EXPECT_EQ(j, (Journal{"s:PING", "a2:PING"}));
}

TEST(EventControllerStartUp, GroupsAnywhereInTheSceneRegisterBeforeAnyMemberWakes) {
    Journal j;
    World world;
    _EmptyGroup* group = nullptr;
    _EmptyGroup* seenAtAwake = nullptr;
    world.LoadScene([&](World& w) {
        Node* root = AddEventController(w);
        // Reads the pool from inside Awake, the earliest moment at which a member could need a
        // group.
        AddProbe(root, j, "a")->onAwake = [&] { seenAtAwake = Pool::Get<_EmptyGroup>(); };
        // A later root: not yet active while the controller wakes, yet part of the scene.
        group = w.CreateNode("UI")->AddChild("Group")->AddComponent<_EmptyGroup>();
        Node* off = w.CreateNode("Off");
        // Only the parent is switched off while the group's own node stays on, so this covers
        // inactivity inherited from above.
        off->SetActive(false);
        off->AddChild("Group")->AddComponent<_EmptyGroup>();
    });
    EXPECT_EQ(seenAtAwake, group);
    EXPECT_EQ(Pool::Get<_EmptyGroup>(), group) << "a group below an inactive object does not register";
}

TEST(EventControllerStartUp, TheMainCameraIsHandedToTheCameraMetrics) {
    World world;
    // A 1000 by 2000 screen has a width-to-height ratio of 0.5. With an orthographic size of 5,
    // the half height is 5 and the height 10, so the half width is 5 * 0.5 = 2.5 and the width 5.
    world.screen().width = 1000;
    world.screen().height = 2000;
    engine::Camera* camera = nullptr;
    world.LoadScene([&](World& w) {
        AddEventController(w);
        // Created after the controller's root, so finding the main camera cannot depend on it
        // coming first in the scene.
        camera = w.CreateNode("Main Camera")->AddComponent<engine::Camera>();
        camera->SetMain();
        camera->orthographicSize = 5;
    });
    EXPECT_EQ(CameraHelper::MainCam().get(), camera);
    EXPECT_FLOAT_EQ(CameraHelper::MainCamHalfHeight(), 5);
    EXPECT_FLOAT_EQ(CameraHelper::MainCamHeight(), 10);
    EXPECT_FLOAT_EQ(CameraHelper::MainCamHalfWidth(), 2.5f);
    EXPECT_FLOAT_EQ(CameraHelper::MainCamWidth(), 5);
    EXPECT_FLOAT_EQ(CameraHelper::GetCamHeight(camera), 10);
    EXPECT_FLOAT_EQ(CameraHelper::GetCamWidth(camera), 5);
    // A null camera measures 0 instead of being dereferenced.
    EXPECT_FLOAT_EQ(CameraHelper::GetCamWidth(nullptr), 0);
}

// ---------------------------------------------------------------- membership

TEST(EventControllerMembers, TheWalkTakesTwoLevelsBelowTheContainerThenBelowItsOwnNode) {
    Journal j;
    World world;
    world.LoadScene([&](World& w) {
        // The controller first in the scene: the container's members still come first.
        Node* root = AddEventController(w);
        Probe* a = AddProbe(root, j, "a");
        Probe* a1 = AddProbe(a->node(), j, "a1");
        // Three levels below the controller's node, one deeper than the walk goes, so this probe
        // must never show up. The s1-deep probe does the same job below the container.
        AddProbe(a1->node(), j, "a1-deep");
        AddProbe(root, j, "b");
        Node* parent = AddContainer(w, "Static");
        // Levels on this side are counted from the controllers parent, not from the container's
        // root: s is the first and s1 the second.
        Probe* s = AddProbe(parent, j, "s");
        Probe* s1 = AddProbe(s->node(), j, "s1");
        AddProbe(s1->node(), j, "s1-deep");
    });
    // The walk is depth first, with a node before its children: a, then its child a1, and only
    // then the sibling b.
    const Journal located{"s:Locate", "s1:Locate", "a:Locate", "a1:Locate", "b:Locate"};
    Journal expected = located;
    for (const char* id : {"s", "s1", "a", "a1", "b"}) expected.push_back(std::string(id) + ":Awake");
    EXPECT_EQ(j, expected);
    j.clear();
    // Events go out in the same order as registration, so a member's place in the scene also
    // decides when it hears an event.
    EventController::RaiseEvent("PING");
    EXPECT_EQ(j, (Journal{"s:PING", "s1:PING", "a:PING", "a1:PING", "b:PING"}));
}

TEST(EventControllerMembers, MembershipIsFixedByTheOwnFlagWhenTheArraysAreBuilt) {
    Journal j;
    World world;
    Probe* late = nullptr;
    Probe* live = nullptr;
    world.LoadScene([&](World& w) {
        Node* root = AddEventController(w);
        late = AddProbe(root, j, "late");
        // Switched off before start-up collects the members, so this probe is left out for good.
        late->node()->SetActive(false);
        live = AddProbe(root, j, "live");
        // Records per-frame calls too, so a stray Update to the late probe or to the switched-off
        // one would show.
        late->frames = live->frames = true;
    });
    world.Step(1.0 / 60);
    // Switching it on now does not add it: the flag counted only at collection.
    late->node()->SetActive(true);
    world.Step(1.0 / 60);
    EventController::RaiseEvent("PING");
    // A search limited to position 0 tests for the prefix, so an id merely containing the same
    // text would not match.
    for (const auto& line : j) EXPECT_EQ(line.rfind("late:", 0), std::string::npos) << line;

    j.clear();
    live->node()->SetActive(false);
    // Raised and stepped while the live probe is off. Neither the event nor the frame calls are
    // kept for later, so BACK is the only entry.
    EventController::RaiseEvent("MISSED");
    world.Step(1.0 / 60);
    live->node()->SetActive(true);
    EventController::RaiseEvent("BACK");
    EXPECT_EQ(j, (Journal{"live:BACK"})) << "an inactive member is skipped, then called again";
}

// ---------------------------------------------------------------- events

TEST(EventControllerEvents, ANestedRaiseReachesEveryListenerBeforeTheOuterOneMovesOn) {
    Journal j;
    std::vector<std::string> seen;  // "listener:event=p0"
    World world;
    world.LoadScene([&](World& w) {
        Node* root = AddEventController(w);
        Probe* l1 = AddProbe(root, j, "l1");
        Probe* l2 = AddProbe(root, j, "l2");
        Probe* l3 = AddProbe(root, j, "l3");
        l1->onEvent = [](std::string_view e, EventParam& p) {
            if (e != "OUTER") return;
            p.p0 = 99;  // its own copy: the raiser and later listeners keep 7
            EventController::RaiseEvent("INNER", p);
        };
        auto record = [&seen](const std::string& id) {
            return [&seen, id](std::string_view e, EventParam& p) {
                seen.push_back(id + ":" + std::string(e) + "=" + std::to_string(p.p0.GetInt()));
                // Spoils this listener's own copy. If copies were shared, l3 would read -1 after
                // l2 had run, for both events.
                p.p0 = -1;
            };
        };
        l2->onEvent = record("l2");
        l3->onEvent = record("l3");
    });
    j.clear();
    // The null comes first because it fills the sender; 7 lands in p0.
    EventParam param(nullptr, 7);
    EventController::RaiseEvent("OUTER", param);
    // Delivery is immediate and nested: l1 raises INNER while handling OUTER, so INNER reaches all
    // three probes, l1 included, before l2 hears OUTER. The values follow suit: 99 with INNER,
    // then the untouched 7 with OUTER.
    EXPECT_EQ(j, (Journal{"l1:OUTER", "l1:INNER", "l2:INNER", "l3:INNER", "l2:OUTER", "l3:OUTER"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"l2:INNER=99", "l3:INNER=99", "l2:OUTER=7", "l3:OUTER=7"}));
    EXPECT_EQ(param.p0.GetInt(), 7);
}

TEST(EventControllerEvents, NamesAreComparedExactly) {
    World world;
    LogCapture log(world);
    world.LoadScene([&](World& w) {
        Node* root = AddEventController(w);
        root->AddChild("Empty")->AddComponent<_EmptyController>();
    });
    // Start-up may have logged as well; from here the log holds only what the two raises cause.
    log.lines.clear();
    EventController::RaiseEvent("None");
    EventController::RaiseEvent(EventName::NONE);
    // Two raises give one line, so only one of the two spellings is taken as a match.
    EXPECT_EQ(log.Texts({engine::LogKind::Log}), (std::vector<std::string>{"event none"}));
    EXPECT_EQ(EventName::CLAIM_QUEST, "ClAIM_QUEST");
}

namespace {
// Notes the real time at which each event arrives.
struct Arrivals {
    std::map<std::string, double> at;
    std::function<void(std::string_view, EventParam&)> Listener() {
        // Emplace keeps the first arrival and ignores repeats. The callback captures this object,
        // which must therefore outlive the probe using it.
        return [this](std::string_view e, EventParam&) { at.emplace(std::string(e), engine::Time::realtimeSinceStartup()); };
    }
};
}  // namespace

TEST(EventControllerEvents, DelayedRaisesWaitInScaledOrInRealTime) {
    Journal j;
    Arrivals arrivals;
    World world;
    world.LoadScene([&](World& w) {
        Node* root = AddEventController(w);
        AddProbe(root, j, "l")->onEvent = arrivals.Listener();
    });
    world.Step(0.125);
    engine::Time::SetTimeScale(0.1f);
    world.Step(0.125);  // the scale takes effect at a frame's start
    const double t0 = engine::Time::realtimeSinceStartup();
    // At a scale of 0.1 the two clocks separate clearly: 2 real seconds pass in 16 frames of
    // 0.125, while 2 scaled seconds need 2 / 0.1 = 20 real seconds, or 160 frames. The loop below
    // runs for 25 to leave room.
    EventController::RaiseEventDelayRealtime(2, "REAL");
    EventController::RaiseEventDelay(2, "SCALED");
    while (engine::Time::realtimeSinceStartup() - t0 < 25) world.Step(0.125);
    // These have to stop the test on failure, because the map's index operator would insert a time
    // of 0 for a missing event and muddle the checks below.
    ASSERT_EQ(arrivals.at.count("REAL"), 1u);
    ASSERT_EQ(arrivals.at.count("SCALED"), 1u);
    // An event can only arrive on a frame, so the tolerance is just over one frame of 0.125.
    EXPECT_NEAR(arrivals.at["REAL"] - t0, 2.0, 0.13);
    EXPECT_NEAR(arrivals.at["SCALED"] - t0, 20.0, 0.13);
}

namespace {
// Asks for a delayed raise from its own frame callback, before the event controller's.
struct EarlyRequester : engine::Component {
    // Limits the request to one frame, so the test sees a single delayed event.
    bool asked = false;
    void Update() override {
        if (asked) return;
        asked = true;
        EventController::RaiseEventDelay(0, "NEXT_FRAME");
    }
};
}  // namespace

TEST(EventControllerEvents, ADelayedRaiseNeverHappensInTheCallOrFrameThatAskedForIt) {
    Journal j;
    World world;
    world.LoadScene([&](World& w) {
        // Placed before the controller so that its Update runs first. The request is then already
        // waiting when the controller gets its turn in that same frame.
        w.CreateNode("Requester")->AddComponent<EarlyRequester>();
        Node* root = AddEventController(w);
        AddProbe(root, j, "l");
    });
    j.clear();
    // A delay of zero still waits for a frame: nothing may be delivered inside this call.
    EventController::RaiseEventDelay(0, "ZERO");
    EXPECT_TRUE(j.empty());
    world.Step(1.0 / 60);  // the requester asks during this frame, before the controller's turn
    EXPECT_EQ(j, (Journal{"l:Start", "l:ZERO"}));
    world.Step(1.0 / 60);
    // ZERO was requested before the first frame and arrived in it. NEXT_FRAME was requested during
    // that frame, so it arrives one frame later despite its zero delay.
    EXPECT_EQ(j, (Journal{"l:Start", "l:ZERO", "l:NEXT_FRAME"}));
}

TEST(EventControllerEvents, DelayedRaisesEndWithTheControllersNode) {
    Journal j;
    World world;
    Node* root = nullptr;
    world.LoadScene([&](World& w) {
        root = AddEventController(w);
        AddProbe(root, j, "l");
    });
    world.Step(1.0 / 60);
    j.clear();
    EventController::RaiseEventDelayRealtime(0.5f, "LOST");
    // Switching the node off drops the pending raise, and switching it straight back on does not
    // restore it, although the controller is working again.
    root->SetActive(false);
    root->SetActive(true);
    // Sixty frames of 1/60 make one second, twice the requested delay, so the event would have
    // arrived by now.
    for (int i = 0; i < 60; ++i) world.Step(1.0 / 60);
    EXPECT_TRUE(j.empty());
}

TEST(EventControllerEvents, WithoutALiveInstanceRaisesDoNothing) {
    Journal j;
    World world;
    // Before any scene exists there is no instance; both kinds of raise must simply return.
    EventController::RaiseEvent("NOBODY");
    EventController::RaiseEventDelay(0, "NOBODY");
    Node* root = nullptr;
    world.LoadScene([&](World& w) {
        // The listener sits below the container, so it outlives the controller's node and could
        // still answer if an event got through.
        AddProbe(AddContainer(w, "Static"), j, "s");
        root = AddEventController(w);
    });
    world.Step(1.0 / 60);
    j.clear();
    world.Destroy(root);
    EventController::RaiseEvent("GONE");
    EventController::RaiseEventDelay(0, "GONE");
    // A zero-delay raise arrives within two frames at the latest, so two steps are enough to rule
    // it out.
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
    EXPECT_TRUE(j.empty()) << "the persistent listener hears nothing once the instance is destroyed";
    EXPECT_EQ(EventController::Instance(), nullptr);
}

// ---------------------------------------------------------------- lifecycle

TEST(EventControllerLifecycle, FrameCallbacksReachMembersWithTheirTimes) {
    Journal j;
    World world;
    Probe* p = nullptr;
    world.LoadScene([&](World& w) {
        Node* root = AddEventController(w);
        p = AddProbe(root, j, "p");
    });
    // Gets the first frame, with its Start step, out of the way at normal speed; its recorded
    // times are cleared below.
    world.Step(0.1);
    engine::Time::SetTimeScale(0.5f);
    p->updates.clear();
    p->fixedUpdates.clear();
    p->lateUpdates.clear();
    world.Step(0.1);
    // Update and LateUpdate get scaled time: 0.1 * 0.5 = 0.05, once each. Fixed updates keep their
    // constant step whatever the scale.
    EXPECT_EQ(p->updates, (std::vector<float>{0.05f}));
    EXPECT_EQ(p->lateUpdates, (std::vector<float>{0.05f}));
    // Without this the loop below would pass on an empty list. How many fixed steps a frame makes
    // is left open.
    ASSERT_FALSE(p->fixedUpdates.empty());
    for (float dt : p->fixedUpdates) EXPECT_FLOAT_EQ(dt, engine::Time::FIXED_DELTA_TIME);
    j.clear();
    world.SetPaused(true);
    world.SetPaused(false);
    world.Quit();
    EXPECT_EQ(j, (Journal{"p:Pause", "p:Resume", "p:Quit"}));
}

// ---------------------------------------------------------------- consent

namespace {
// Holds the consent step until the test answers it.
struct HeldConsent : ConsentController {
    int calls = 0;
    std::shared_ptr<ServicesConfig> config;
    std::function<void()> done;
    // Stores the callback instead of calling it, which freezes start-up at the consent step until
    // the test calls done.
    void StartGetConsent(std::shared_ptr<ServicesConfig> c, std::function<void()> onGetDone) override {
        ++calls;
        config = std::move(c);
        done = std::move(onGetDone);
    }
};
}  // namespace

TEST(EventControllerConsent, MembersWaitUntilTheConsentStepCallsBack) {
    Journal j;
    World world;
    HeldConsent* consent = nullptr;
    auto config = std::make_shared<ServicesConfig>();
    EventController* ec = nullptr;
    Probe* p = nullptr;
    world.LoadScene([&](World& w) {
        Node* parent = AddContainer(w, "Static");
        // The configuration is handed over through a services controller below the persistent
        // parent, where start-up can find it.
        parent->AddChild("Services")->AddComponent<ServicesController>()->config = config;
        Node* root = AddEventController(w, &ec);
        p = AddProbe(root, j, "p");
        // With per-frame notes on, any frame call that slips through during the wait would appear
        // in the journal.
        p->frames = true;
        consent = w.CreateNode("Consent")->AddComponent<HeldConsent>();
    });
    ASSERT_EQ(consent->calls, 1);
    EXPECT_EQ(consent->config, config) << "the consent step gets the services configuration";
    // Registration comes before consent and waking after it, so members can be looked up while the
    // answer is pending but have not been woken.
    EXPECT_EQ(j, (Journal{"p:Locate"}));
    for (int i = 0; i < 5; ++i) world.Step(1.0 / 60);
    EXPECT_EQ(j, (Journal{"p:Locate"})) << "no lifecycle call of any kind while consent is pending";
    EXPECT_FALSE(ec->isInitialised());

    // Waking happens inside this call, not on the next frame.
    consent->done();
    EXPECT_EQ(j, (Journal{"p:Locate", "p:Awake"}));
    world.Step(1.0 / 60);
    // Guards the indexed reads below. Four entries are expected: Locate, Awake, Start and the
    // first frame call.
    ASSERT_GE(j.size(), 4u);
    EXPECT_EQ(j[2], "p:Start") << "the start step follows before the next frame's calls";
    EXPECT_TRUE(j[3] == "p:Fixed" || j[3] == "p:Update") << j[3];
    // A repeated answer must not run start-up again, so the count of Awake stays at one.
    consent->done();
    EXPECT_EQ(std::count(j.begin(), j.end(), "p:Awake"), 1);
}
