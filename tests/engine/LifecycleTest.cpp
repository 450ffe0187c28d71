/*
 * Checks the order in which a World calls component hooks, and when nodes, handles and worlds stop
 * being reachable. Journal components append each hook to a vector owned by the test, a frame is
 * driven with World::Step, and the vector is compared with the exact expected sequence. Several
 * tests clear the vector after setup so that only the hooks of the action under test remain. The
 * last tests cover scene loading, posted callbacks and which world is current.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Records every hook into a shared journal as "name:Hook".
struct Journal : Component {
    // Not owned: the vector has to stay alive for as long as a hook can still run on this
    // component.
    std::vector<std::string>* out = nullptr;
    std::string tag;
    Journal(std::vector<std::string>* o, std::string t) : out(o), tag(std::move(t)) {}
    void Awake() override { out->push_back(tag + ":Awake"); }
    void OnEnable() override { out->push_back(tag + ":OnEnable"); }
    void Start() override { out->push_back(tag + ":Start"); }
    void FixedUpdate() override { out->push_back(tag + ":FixedUpdate"); }
    void Update() override { out->push_back(tag + ":Update"); }
    void LateUpdate() override { out->push_back(tag + ":LateUpdate"); }
    void OnDisable() override { out->push_back(tag + ":OnDisable"); }
    void OnDestroy() override { out->push_back(tag + ":OnDestroy"); }
};

// Keeps the entries that end in hook, in their original order. Passing the colon too, as in
// ":Start", keeps a tag that happens to end in the same word from matching.
std::vector<std::string> Only(const std::vector<std::string>& all, const std::string& hook) {
    std::vector<std::string> out;
    for (auto& s : all)
        if (s.size() > hook.size() && s.compare(s.size() - hook.size(), hook.size(), hook) == 0) out.push_back(s);
    return out;
}

}  // namespace

TEST(Lifecycle, SceneActivationRunsAwakeThenEnableInHierarchyOrder) {
    std::vector<std::string> log;  // outlives the world: teardown runs OnDisable
    World world;
    world.LoadScene([&](World& w) {
        Node* a = w.CreateNode("A");
        a->AddComponent<Journal>(&log, "a");
        Node* a1 = a->AddChild("A1");
        a1->AddComponent<Journal>(&log, "a1");
        Node* b = w.CreateNode("B");
        b->AddComponent<Journal>(&log, "b");
        // Runs inside the builder callback, so it proves that adding components during a load
        // defers Awake, unlike adding them to an active node outside one.
        EXPECT_TRUE(log.empty()) << "nothing wakes while the scene is built";
    });
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a1:Awake", "a1:OnEnable", "b:Awake",
                                             "b:OnEnable"}));
}

TEST(Lifecycle, StartRunsOnceBeforeFirstFixedFrameOrLateCall) {
    std::vector<std::string> log;  // outlives the world: teardown runs OnDisable
    World world;
    Node* n = world.CreateNode("N");
    n->AddComponent<Journal>(&log, "n");
    world.Step(0.02);
    // A second frame is needed to show that Start is not repeated.
    world.Step(0.02);
    auto starts = Only(log, ":Start");
    ASSERT_EQ(starts.size(), 1u);
    auto firstStart = std::find(log.begin(), log.end(), "n:Start");
    auto firstFixed = std::find(log.begin(), log.end(), "n:FixedUpdate");
    EXPECT_LT(firstStart, firstFixed);
}

// Activated during another component's Update: its Start still precedes its first LateUpdate.
struct Activator : Component {
    Node* target = nullptr;
    void Update() override {
        // The activeSelf check limits the activation to the first Update; later frames leave the
        // target alone.
        if (target && !target->activeSelf()) target->SetActive(true);
    }
};

TEST(Lifecycle, ComponentActivatedMidFrameStartsBeforeItsFirstCall) {
    std::vector<std::string> log;  // outlives the world: teardown runs OnDisable
    World world;
    Node* late = world.CreateNode("Late");
    late->AddComponent<Journal>(&log, "late");
    late->SetActive(false);
    // Awake already ran when the component was added, so dropping those entries leaves only what
    // the reactivation causes. A second Awake would show up in the final comparison.
    log.clear();
    Node* act = world.CreateNode("Activator");
    act->AddComponent<Activator>()->target = late;
    // The node wakes up while updates are running, so this frame gives it no Update, but it still
    // gets Start and then LateUpdate.
    world.Step(0.01);  // no fixed step in this frame
    EXPECT_EQ(log, (std::vector<std::string>{"late:OnEnable", "late:Start", "late:LateUpdate"}));
}

TEST(Lifecycle, InactiveNodeGetsNoCallsAndHierarchyFlagFollowsParent) {
    std::vector<std::string> log;  // outlives the world: teardown runs OnDisable
    World world;
    Node* parent = world.CreateNode("P");
    Node* child = parent->AddChild("C");
    child->AddComponent<Journal>(&log, "c");
    parent->SetActive(false);
    // Removes the wake-up and disable entries, so an empty log afterwards means the step itself
    // called nothing.
    log.clear();
    world.Step(0.05);
    EXPECT_TRUE(log.empty());
    // The child's own flag is untouched by its parent; only the hierarchy flag combines the two.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST(Lifecycle, AddComponentOnActiveNodeWakesAtOnce) {
    std::vector<std::string> log;  // outlives the world: teardown runs OnDisable
    World world;
    Node* n = world.CreateNode("N");
    n->AddComponent<Journal>(&log, "n");
    EXPECT_EQ(log, (std::vector<std::string>{"n:Awake", "n:OnEnable"}));
}

TEST(Lifecycle, DestroyDisablesAtOnceAndFreesAtFrameEnd) {
    std::vector<std::string> log;  // outlives the world: teardown runs OnDisable
    World world;
    Node* n = world.CreateNode("N");
    auto* j = n->AddComponent<Journal>(&log, "n");
    Ref<Journal> ref(j);
    Ref<Node> nodeRef(n);
    // The doomed node sits between two live ones, to show later that its handle goes dead in place
    // without shifting or removing its neighbours.
    std::vector<Ref<Node>> list{Ref<Node>(world.CreateNode("X")), nodeRef, Ref<Node>(world.CreateNode("Y"))};
    world.Step(0.02);
    log.clear();
    // Destruction has two stages: OnDisable runs inside this call and handles read as dead from
    // here on, while OnDestroy waits for the next Step.
    world.Destroy(n);
    EXPECT_EQ(log, (std::vector<std::string>{"n:OnDisable"}));
    EXPECT_FALSE(ref.alive());
    EXPECT_FALSE(nodeRef.alive());
    // Type lookups must skip the component although it has not had its OnDestroy yet.
    EXPECT_EQ(world.FindObjectOfType<Journal>(), nullptr);
    world.Step(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"n:OnDisable", "n:OnDestroy"}));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2]->name(), "Y");
    EXPECT_FALSE(list[1].alive());
}

// Destroys its own node while waking: nothing after Awake may reach it.
struct SelfDestroyer : Journal {
    using Journal::Journal;
    // The base call comes first so that the Awake entry is in the journal before the node is
    // destroyed.
    void Awake() override {
        Journal::Awake();
        node()->world().Destroy(node());
    }
};

TEST(Lifecycle, DestroyDuringAwakeStopsEveryLaterHook) {
    std::vector<std::string> log;
    World world;
    world.LoadScene([&](World& w) {
        Node* n = w.CreateNode("N");
        // Order matters: this component wakes first and destroys the node, so "m" behind it never
        // wakes. Having never woken, "m" gets no OnDestroy either, and "n" gets no OnDisable
        // because it was never enabled.
        n->AddComponent<SelfDestroyer>(&log, "n");
        n->AddComponent<Journal>(&log, "m");
    });
    world.Step(0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"n:Awake", "n:OnDestroy"}));
}

// The pointer is null until the test fills it in, which works because the two hooks that use it
// run only on pause, resume and quit.
struct Quitter : Component {
    std::vector<std::string>* out = nullptr;
    std::string tag;
    void OnApplicationQuit() override { out->push_back(tag + ":Quit"); }
    void OnApplicationPause(bool paused) override { out->push_back(tag + (paused ? ":Pause" : ":Resume")); }
};

TEST(Lifecycle, PauseAndQuitReachActiveComponentsInHierarchyOrder) {
    std::vector<std::string> log;
    World world;
    for (const char* name : {"a", "b"}) {
        auto* q = world.CreateNode(name)->AddComponent<Quitter>();
        q->out = &log;
        q->tag = name;
    }
    auto* off = world.CreateNode("off")->AddComponent<Quitter>();
    off->out = &log;
    off->tag = "off";
    // Switched off before any notification, so "off" must be missing from all three rounds in the
    // log.
    off->node()->SetActive(false);
    world.SetPaused(true);
    world.SetPaused(false);
    world.Quit();
    // Each notification finishes its round over all nodes before the next one starts, hence a and
    // b alternate.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Pause", "b:Pause", "a:Resume", "b:Resume", "a:Quit", "b:Quit"}));
    EXPECT_TRUE(world.quitting());
    EXPECT_TRUE(world.roots().empty());
}

TEST(Lifecycle, LoadSceneKeepsOnlyRootsMarkedToSurvive) {
    World world;
    Node* keep = world.CreateNode("Keep");
    world.DontDestroyOnLoad(keep);
    // Held through a handle because the node does not outlive the load; a raw pointer could not be
    // asked whether it is alive.
    Ref<Node> gone(world.CreateNode("Gone"));
    world.LoadScene([](World& w) { w.CreateNode("New"); });
    world.Step(0.02);
    EXPECT_FALSE(gone.alive());
    ASSERT_EQ(world.roots().size(), 2u);
    // The surviving root keeps its place ahead of the roots the new scene creates.
    EXPECT_EQ(world.roots()[0]->name(), "Keep");
    EXPECT_EQ(world.roots()[1]->name(), "New");
}

TEST(Lifecycle, PostedCallbacksRunAtTheNextFrameStart) {
    World world;
    int runs = 0;
    world.Post([&] { ++runs; });
    // Still zero: Post only queues the callback and does not run it in place.
    EXPECT_EQ(runs, 0);
    world.Step(0.02);
    EXPECT_EQ(runs, 1);
}

// Worlds end in any order; the current one is always a live one, or none.
TEST(Lifecycle, AWorldDestroyedWhileAnotherIsCurrentNeverBecomesCurrentAgain) {
    auto first = std::make_unique<engine::World>();
    auto second = std::make_unique<engine::World>();
    // Creating a world makes it current, so the second one already is, and ending the first must
    // leave that alone.
    first.reset();  // while the second is current
    EXPECT_EQ(engine::World::Current(), second.get());
    second.reset();
    EXPECT_EQ(engine::World::Current(), nullptr) << "not the world made before it, gone already";

    auto outer = std::make_unique<engine::World>();
    auto inner = std::make_unique<engine::World>();
    // Hands the role back to the older world, so the newer one can end without being current.
    outer->MakeCurrent();
    inner.reset();
    EXPECT_EQ(engine::World::Current(), outer.get()) << "the current one stays";
    auto later = std::make_unique<engine::World>();
    // The later world took over when it was created, so ending the outer one changes nothing.
    outer.reset();
    EXPECT_EQ(engine::World::Current(), later.get());
    later.reset();
    EXPECT_EQ(engine::World::Current(), nullptr);
}
