/*
 * Advances a game world frame by frame and carries its nodes and components from creation to
 * freeing. Scene changes set the active and destroying flags at once and mark cached walk lists
 * dirty; the lists are rebuilt only when a pass next needs them. Hook passes run over copies of
 * those lists, so hooks may change the scene freely. Destruction has two halves: `Destroy`
 * disables, flags and queues, then `EndOfFrame` calls `OnDestroy` and unlinks, which keeps raw
 * component pointers good during a pass. The order of calls in `Step` is what the starts, hooks
 * and waits depend on.
 */
#include "engine/World.h"

#include <algorithm>
#include <atomic>

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/FakeHttp.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/LogSinks.h"
#include "engine/ManualClock.h"
#include "engine/Physics2D.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/RoutineScheduler.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "engine/TweenManager.h"

namespace engine {
namespace {
// Fixed steps are counted in double so 0.02 s steps do not drift over long runs.
constexpr double FIXED_EPSILON = 1e-7;
// The most fixed steps a frame runs (a longest frame at the largest time scale takes fewer);
// time beyond them is dropped, so no frame can run for ever.
constexpr int MAX_FIXED_STEPS = 200;
// The worlds made on this thread and not yet destroyed, oldest first.
std::vector<World*>& LiveWorlds() {
    // Per thread, like `s_current`, so a dying world can hand over only to a world made on its own
    // thread.
    thread_local std::vector<World*> live;
    return live;
}

}  // namespace

// Members are built in the order the header declares them. Those given `*this` receive a world
// still under construction, so their constructors must not use services declared after their own.
World::World(std::shared_ptr<Clock> clock)
    : m_clock(clock ? std::move(clock) : std::make_shared<ManualClock>()),
      m_input(std::make_unique<Input>(*this)),
      m_screen(std::make_unique<Screen>()),
      m_physics(std::make_unique<Physics2D>(*this)),
      m_routines(std::make_unique<RoutineScheduler>(*this)),
      m_tweens(std::make_unique<TweenManager>(*this)),
      m_prefs(std::make_unique<Prefs>()),
      m_random(std::make_unique<Random>()),
      m_templates(std::make_unique<Templates>(*this)),
      m_logSinks(std::make_unique<LogSinks>()),
      m_application(std::make_unique<Application>()),
      m_http(std::make_unique<FakeHttp>()) {
    LiveWorlds().push_back(this);
    s_current = this;
    // Shakes draw from the world's shared generator so a seeded run repeats.
    m_tweens->SetRandomSource([this] { return m_random->value(); });
}

World::~World() {
    World* outer = s_current;
    // Hooks and slot destructors run during teardown and may ask for `Current()`, so the dying
    // world stands in until the end.
    s_current = this;
    DestroyAll();
    m_routines->Clear();
    m_tweens->KillAll();
    // By index, and again while any is left: a slot's destructor may still ask for another
    // slot, and so make one again that was already freed. Bounded, for slots that would make
    // each other again without end.
    for (int pass = 0; pass < 8; ++pass) {
        bool freed = false;
        for (size_t i = 0; i < m_locals.size(); ++i) {
            if (!m_locals[i]) continue;
            // Renewed before the slot goes, so an address cached under the old stamp already
            // counts as stale while the slot's destructor runs.
            m_localsStamp = NextLocalsStamp();
            m_locals[i].reset();
            freed = true;
        }
        if (!freed) break;
    }
    m_localsStamp = NextLocalsStamp();
    m_locals.clear();
    // The latest world still alive takes over from this one: the one made before it may have
    // gone first.
    std::vector<World*>& live = LiveWorlds();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // With A, B and C made in that order and A already gone, destroying a current C makes B
    // current. If another world was current when C died, that one stays.
    if (outer == this) s_current = live.empty() ? nullptr : live.back();
    else s_current = outer;
}

void World::MakeCurrent() { s_current = this; }

uint64_t World::NextLocalsStamp() {
    // Atomic: nothing stops a world being made on another thread.
    static std::atomic<uint64_t> s_next{1};
    // Relaxed order is enough because only the uniqueness of the number matters; no other data is
    // published through it.
    return s_next.fetch_add(1, std::memory_order_relaxed);
}

void World::SetPrefs(std::unique_ptr<Prefs> prefs) {
    // A null store is ignored, so `prefs()` can keep dereferencing the pointer unchecked.
    if (prefs) m_prefs = std::move(prefs);
}

void World::SetHttp(std::unique_ptr<Http> http) {
    if (http) m_http = std::move(http);
}

// ---------------------------------------------------------------- the frame

void World::Step(double realSeconds) {
    s_current = this;
    if (m_quit) return;
    // Posted functions run before `BeginTime`, so they still read the previous frame's time.
    RunPosted();
    m_http->Update();
    BeginTime(realSeconds);
    m_input->BeginFrame();
    // `RunHook` skips components that have not started, hence a flush ahead of each hook stage.
    // One enabled during pointer dispatch or `Update` misses this frame's `Update` but has started
    // by `LateUpdate`.
    FlushStarts();
    FixedSteps();
    FlushStarts();
    m_input->DispatchPointer();
    RunHook(WALK_UPDATE, Component::HOOK_UPDATE, [](Component* c) { c->Update(); });
    m_routines->ResumeFrame();
    m_tweens->Update(m_time.m_deltaTime, m_time.m_unscaledDeltaTime);
    FlushStarts();
    RunHook(WALK_LATE_UPDATE, Component::HOOK_LATE_UPDATE, [](Component* c) { c->LateUpdate(); });
    if (m_renderer) m_renderer(*this);
    m_routines->ResumeEndOfFrame();
    EndOfFrame();
    // A requested quit waits until here, so the frame that asked for it is completed first.
    if (m_application->quitRequested()) Quit();
}

void World::Post(std::function<void()> fn) {
    std::lock_guard lock(m_postMutex);
    m_posted.push_back(std::move(fn));
}

void World::RunPosted() {
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(m_postMutex);
        // Taking the whole list under the lock and calling outside it lets a posted function call
        // `Post` without deadlock; what it adds runs next frame.
        posted.swap(m_posted);
    }
    for (auto& fn : posted) fn();
}

void World::BeginTime(double realSeconds) {
    if (realSeconds < 0) realSeconds = 0;
    // The clock gets the full step and the frame's deltas only the capped part, so after a long
    // stall the clock has moved further than game time.
    m_clock->OnStep(realSeconds);
    float unscaled = static_cast<float>(std::min<double>(realSeconds, Time::MAX_DELTA_TIME));
    // Captured once per frame: at scale 0.5, an unscaled delta of 0.02 gives a delta of 0.01, and
    // a later change of scale leaves this frame's delta alone.
    m_time.m_frameScale = m_time.m_timeScale;
    m_time.m_unscaledDeltaTime = unscaled;
    m_time.m_deltaTime = unscaled * m_time.m_frameScale;
    m_time.m_time += m_time.m_deltaTime;
    m_time.m_unscaledTime += unscaled;
    m_time.m_fixedAccumulator += m_time.m_deltaTime;
    ++m_time.m_frame;
}

void World::FixedSteps() {
    // Whole steps are taken out and the remainder carries over: with a step of 0.02 s, 0.05 s runs
    // two steps and leaves 0.01. The epsilon lets a sum that rounding left just short still count
    // as a full step.
    for (int steps = 0; m_time.m_fixedAccumulator + FIXED_EPSILON >= Time::FIXED_DELTA_TIME; ++steps) {
        if (steps == MAX_FIXED_STEPS) {
            m_time.m_fixedAccumulator = 0;
            break;
        }
        m_time.m_fixedAccumulator -= Time::FIXED_DELTA_TIME;
        m_time.m_inFixedStep = true;
        RunHook(WALK_FIXED_UPDATE, Component::HOOK_FIXED_UPDATE, [](Component* c) { c->FixedUpdate(); });
        m_physics->Step();
        m_routines->ResumeFixedStep();
        m_time.m_inFixedStep = false;
    }
    // A step granted by the epsilon can leave a tiny negative remainder, which is cleared here.
    if (m_time.m_fixedAccumulator < 0) m_time.m_fixedAccumulator = 0;
}

void World::QueueStart(Component* c) {
    // Keeps a component in the queue at most once, however often it is disabled and enabled before
    // its `Start`.
    if (c->m_startQueued || c->m_started) return;
    c->m_startQueued = true;
    m_pendingStarts.emplace_back(c);
}

void World::FlushStarts() {
    // Starts queued by a Start run in the same flush.
    for (size_t i = 0; i < m_pendingStarts.size(); ++i) {
        Component* c = m_pendingStarts[i].get();
        if (!c) continue;
        // Cleared before the active test, so a component skipped as inactive can be queued again
        // when it is next enabled.
        c->m_startQueued = false;
        if (c->m_started || !c->isActiveAndEnabled()) continue;  // re-queued by its next OnEnable
        // Set before the call, so being disabled and enabled again inside `Start` does not queue a
        // second one.
        c->m_started = true;
        c->Start();
    }
    m_pendingStarts.clear();
}

void World::RefreshWalk() {
    // Two levels of dirtiness: this flag covers the joined lists, `m_walkDirty` one root's tree.
    // If one of three roots changed, only its tree is collected again, but the joined lists are
    // refilled from all three caches.
    if (!m_orderDirty) return;
    for (auto& list : m_walkOrder) list.clear();
    // Pooled objects are roots of their own, so most changes walk only their small tree.
    for (auto& root : m_roots) {
        Node& r = *root;
        if (!r.m_walk) r.m_walk = std::make_unique<Node::WalkCache>();
        if (r.m_walkDirty) {
            for (auto& list : r.m_walk->lists) list.clear();
            CollectActive(r, *r.m_walk);
            r.m_walkDirty = false;
        }
        for (size_t i = 0; i < WALK_LISTS; ++i)
            m_walkOrder[i].insert(m_walkOrder[i].end(), r.m_walk->lists[i].begin(), r.m_walk->lists[i].end());
    }
    m_orderDirty = false;
}

const std::vector<Component*>& World::ActiveComponents() {
    RefreshWalk();
    return m_walkOrder[WALK_ALL];
}

void World::MarkDirty(Node* changed) {
    m_orderDirty = true;
    if (!changed) {
        for (auto& root : m_roots) root->m_walkDirty = true;
        return;
    }
    // Finds the root through the parent links, so a node about to move must be marked while it is
    // still linked, as `Detach` does.
    Node* root = changed;
    while (root->m_parent) root = root->m_parent;
    root->m_walkDirty = true;
}

// As Node::Walk over the active nodes, without a call through std::function per node.
void World::CollectActive(const Node& node, Node::WalkCache& out) {
    // An inactive or destroying node cuts off its whole subtree, because no node below it can be
    // active.
    if (node.destroying() || !node.m_activeInHierarchy) return;
    for (auto& c : node.m_components) {
        if (c->destroying()) continue;
        out.lists[WALK_ALL].push_back(c.get());
        // A set bit means the hook is known to be absent. Until that is known the component is
        // listed, and `RunHook` finds out by calling it.
        if (!(c->m_lacksHooks & Component::HOOK_FIXED_UPDATE)) out.lists[WALK_FIXED_UPDATE].push_back(c.get());
        if (!(c->m_lacksHooks & Component::HOOK_UPDATE)) out.lists[WALK_UPDATE].push_back(c.get());
        if (!(c->m_lacksHooks & Component::HOOK_LATE_UPDATE)) out.lists[WALK_LATE_UPDATE].push_back(c.get());
    }
    for (size_t i = 0; i < node.m_children.size(); ++i) CollectActive(*node.m_children[i], out);
}

template <class Hook>
void World::RunHook(size_t list, uint8_t hookBit, Hook hook) {
    RefreshWalk();
    // Lists 1 to 3 map to passes 0 to 2; `WALK_ALL` is 0 and has no pass, so it must not be given
    // here.
    HookPass& pass = m_hookPasses[list - WALK_FIXED_UPDATE];
    // A pass started from inside the same hook runs over its own copy.
    std::vector<Component*> nested;
    std::vector<Component*>& running = pass.inPass ? nested : pass.running;
    const bool outer = !pass.inPass;
    pass.inPass = true;
    // Copying into the kept vector reuses its capacity, so a steady scene allocates nothing per
    // pass. Components that become active during the pass are not in the copy and wait for the
    // next one.
    running.assign(m_walkOrder[list].begin(), m_walkOrder[list].end());
    for (Component* c : running) {
        // Checked again for each component, since an earlier hook in this pass may have disabled
        // or destroyed it.
        if (!c->isActiveAndEnabled() || !c->m_started) continue;
        hook(c);
        // Freeing waits for the frame's end, so `c` is still there.
        if (c->m_lacksHooks & hookBit) MarkDirty(c->m_node);
    }
    if (outer) pass.inPass = false;
}

void World::SetPaused(bool paused) {
    s_current = this;
    for (Component* c : std::vector<Component*>(ActiveComponents()))
        if (c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

void World::Quit() {
    s_current = this;
    if (m_quit) return;
    for (Component* c : std::vector<Component*>(ActiveComponents()))
        if (c->isActiveAndEnabled()) c->OnApplicationQuit();
    // Saved after the quit hooks, so what they store is included; the `OnDisable` and `OnDestroy`
    // hooks run by `DestroyAll` come later.
    m_prefs->Save();
    m_quit = true;
    DestroyAll();
}

// ---------------------------------------------------------------- scene

Node* World::CreateNode(std::string name, Node* parent) {
    auto node = std::make_shared<Node>(this, std::move(name));
    Node* raw = node.get();
    if (parent) {
        raw->m_parent = parent;
        // Inherited rather than set to true, because the parent may itself be detached from the
        // scene.
        raw->m_inScene = parent->m_inScene;
        parent->m_children.push_back(std::move(node));
        MarkDirty(parent);
        Canvas::LayoutChanged(parent);
        if (parent->m_activeInHierarchy && !parent->destroying()) Activate(raw);
        return raw;
    }
    raw->m_inScene = true;
    m_roots.push_back(std::move(node));
    MarkDirty(raw);
    // Children made under a waiting root stay inactive too, since their parent is not active yet;
    // the whole tree wakes together after the builder returns.
    if (m_loading) m_loadingRoots.push_back(raw);
    else Activate(raw);
    return raw;
}

void World::LoadScene(const std::function<void(World&)>& builder) {
    s_current = this;
    // Old roots are disabled now but stay in `m_roots` until the frame's end, so their `OnDestroy`
    // hooks run after the new scene's `Awake` hooks. The copy keeps the loop steady if a hook adds
    // roots.
    for (auto& root : std::vector<std::shared_ptr<Node>>(m_roots))
        if (!root->m_dontDestroyOnLoad) Destroy(root.get());
    m_loading = true;
    m_loadingRoots.clear();
    builder(*this);
    // Reset before activation, so a root created by an `Awake` of the new scene is activated at
    // once instead of waiting in a list no longer read.
    m_loading = false;
    std::vector<Ref<Node>> built(m_loadingRoots.begin(), m_loadingRoots.end());
    m_loadingRoots.clear();
    for (auto& root : built)
        if (Node* n = root.get()) Activate(n);
}

void World::DontDestroyOnLoad(Node* root) {
    if (!root) return;
    // `LoadScene` looks at the flag on roots only, so a child has to become a root before it is
    // marked.
    if (root->m_parent) root->m_transform.SetParent(static_cast<Node*>(nullptr), true);
    root->m_dontDestroyOnLoad = true;
}

void World::Walk(bool includeInactive, const std::function<bool(const Node&)>& visit) const {
    for (size_t i = 0; i < m_roots.size(); ++i)
        if (!m_roots[i]->Walk(includeInactive, visit)) return;
}

Node* World::FindWithTag(const std::string& tag) const {
    const Node* found = nullptr;
    Walk(false, [&](const Node& n) {
        if (n.m_tag == tag) found = &n;
        return found == nullptr;
    });
    return const_cast<Node*>(found);
}

// ---------------------------------------------------------------- activation

void World::Activate(Node* n) {
    if (n->destroying() || !n->m_activeSelf || n->m_activeInHierarchy || !n->ParentActive()) return;
    // Set before any hook runs: components added by an `Awake` then find the node active, and a
    // nested `Activate` returns at once.
    n->m_activeInHierarchy = true;
    MarkDirty(n);
    // By index: a component added during the walk is woken by AddComponent itself.
    for (size_t i = 0; i < n->m_components.size(); ++i) {
        if (!n->m_activeInHierarchy || n->destroying()) return;
        // The shared handle keeps the component alive while its own hooks change the list.
        std::shared_ptr<Component> c = n->m_components[i];
        if (!c->destroying()) Wake(c.get());
    }
    auto children = n->m_children;
    for (auto& child : children) {
        // A child's hook may have hidden or destroyed this node, in which case the remaining
        // children must not wake.
        if (!n->m_activeInHierarchy || n->destroying()) return;
        Activate(child.get());
    }
}

void World::Wake(Component* c) {
    if (c->destroying()) return;
    // `Awake` runs once in a component's life, even when the component is disabled, while
    // `OnEnable` runs each time it becomes active and enabled.
    if (!c->m_awoken) {
        c->m_awoken = true;
        c->Awake();
        if (c->destroying()) return;
    }
    if (c->m_enabled && !c->m_activeAndEnabled && c->m_node->m_activeInHierarchy) {
        // Set before the hook so a nested `Wake` cannot enable it twice; the test after the hook
        // queues `Start` only if `OnEnable` left it enabled.
        c->m_activeAndEnabled = true;
        c->OnEnable();
        if (!c->destroying() && !c->m_started && c->m_activeAndEnabled) QueueStart(c);
    }
}

void World::Deactivate(Node* n) {
    if (!n->m_activeInHierarchy) return;
    // Lowered before the `OnDisable` hooks, which stops a nested call from repeating them and ends
    // any `Activate` loop still running on this node.
    n->m_activeInHierarchy = false;
    ++n->m_deactivations;
    MarkDirty(n);
    // By index, as `Activate` does, so hiding a node copies no list: a pooled cell's marks come
    // and go every scroll.
    for (size_t i = 0; i < n->m_components.size(); ++i) {
        std::shared_ptr<Component> c = n->m_components[i];
        if (c->m_activeAndEnabled) {
            c->m_activeAndEnabled = false;
            c->OnDisable();
        }
    }
    auto children = n->m_children;
    for (auto& child : children) Deactivate(child.get());
}

std::shared_ptr<Node> World::Detach(Node* node) {
    auto& list = node->m_parent ? node->m_parent->m_children : m_roots;
    auto it = std::find_if(list.begin(), list.end(), [node](auto& p) { return p.get() == node; });
    // A node in neither list is already detached; answering its own handle lets `Reparent` attach
    // it all the same.
    if (it == list.end()) return std::static_pointer_cast<Node>(node->shared_from_this());
    // This handle keeps the node alive once the list's own is erased.
    auto self = *it;
    Canvas::LayoutChanged(node);
    MarkDirty(node);  // the tree it leaves
    list.erase(it);
    node->m_parent = nullptr;
    return self;
}

void World::Attach(std::shared_ptr<Node> node, Node* parent) {
    Node* raw = node.get();
    raw->m_parent = parent;
    raw->m_transform.Touch();  // a new parent chain: cached world poses below are stale
    if (parent) parent->m_children.push_back(std::move(node));
    else m_roots.push_back(std::move(node));
    const bool inScene = parent ? parent->m_inScene : true;
    // Inactive nodes are included, so hidden parts of the tree get the right flag as well.
    raw->Walk(true, [inScene](const Node& x) {
        const_cast<Node&>(x).m_inScene = inScene;
        return true;
    });
    MarkDirty(raw);
    Canvas::LayoutChanged(raw);
    // Hooks run only if the outcome differs: moving an active node from one active parent to
    // another calls neither `OnDisable` nor `OnEnable`.
    bool shouldBeActive = raw->m_activeSelf && !raw->destroying() && raw->ParentActive();
    if (raw->m_activeInHierarchy && !shouldBeActive) Deactivate(raw);
    else if (!raw->m_activeInHierarchy && shouldBeActive) Activate(raw);
}

void World::Reparent(Node* node, Node* parent) {
    auto self = Detach(node);
    Attach(std::move(self), parent);
}

// ---------------------------------------------------------------- destruction

void World::MarkDestroying(Node* n) {
    n->m_destroying = true;
    for (auto& c : n->m_components) c->m_destroying = true;
    // The whole subtree is flagged but only its top is queued; `FinishNode` reaches the rest from
    // there.
    for (auto& child : n->m_children) MarkDestroying(child.get());
}

void World::Destroy(Node* node) {
    if (!node || node->destroying()) return;
    Canvas::LayoutChanged(node);
    // Comes before the flags are set, so `OnDisable` hooks still see a node that is not
    // destroying.
    Deactivate(node);
    m_tweens->KillTarget(node);
    MarkDestroying(node);
    m_pendingDestroy.push_back(node->shared_from_this());
    MarkDirty(node);
}

void World::Destroy(Component* c) {
    if (!c || c->destroying()) return;
    Canvas::LayoutChanged(c->m_node);
    if (c->m_activeAndEnabled) {
        c->m_activeAndEnabled = false;
        c->OnDisable();
    }
    c->m_destroying = true;
    m_pendingDestroy.push_back(c->shared_from_this());
    MarkDirty(c->m_node);
}

void World::Retire(Component* c) {
    if (c->m_finished) return;
    c->m_finished = true;
    // A component that never woke, such as one on a node that was never active, gets no
    // `OnDestroy`.
    if (c->m_awoken) c->OnDestroy();
}

void World::FinishNode(Node* n) {
    if (n->m_finished) return;
    n->m_finished = true;
    auto components = n->m_components;
    // A node's own components are retired before those of its children.
    for (auto& c : components) Retire(c.get());
    auto children = n->m_children;
    for (auto& child : children) FinishNode(child.get());
}

void World::Finish(Object* object) {
    if (auto* node = dynamic_cast<Node*>(object)) {
        FinishNode(node);
        // Only the top node is unlinked; its descendants stay attached and go with it when the
        // last handle is released.
        Detach(node);
        return;
    }
    // The two `Destroy` overloads queue nothing but nodes and components, which makes this cast
    // valid.
    auto* c = static_cast<Component*>(object);
    Retire(c);
    if (Node* owner = c->m_node) {
        auto& list = owner->m_components;
        list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
        owner->ComponentsChanged();
    }
}

void World::EndOfFrame() {
    // OnDestroy may destroy more; those are finished in the same pass.
    for (size_t i = 0; i < m_pendingDestroy.size(); ++i) Finish(m_pendingDestroy[i].get());
    // Gives up the queue's handles, so objects with no other owner are freed here, after all their
    // hooks have run.
    m_pendingDestroy.clear();
}

void World::DestroyAll() {
    for (auto& root : std::vector<std::shared_ptr<Node>>(m_roots)) Destroy(root.get());
    EndOfFrame();
    m_roots.clear();
    // The walk lists hold raw pointers and must be emptied along with the roots that own the
    // components.
    for (auto& list : m_walkOrder) list.clear();
    MarkDirty();
    m_pendingStarts.clear();
}

}  // namespace engine
