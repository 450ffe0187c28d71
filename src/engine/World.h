#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/TypeSlot.h"

namespace engine {

class Input;
class Screen;
class Physics2D;
class RoutineScheduler;
class TweenManager;
class Prefs;
class Random;
class Templates;
class LogSinks;
class Application;
class Http;

/// Everything of one running game: the scene, clock and time, input, routines, tweens, physics,
/// the store, random sources, log sinks, and per-world slots for what would otherwise be statics.
/// Single-threaded: only `Post` may be called from another thread.
class World {
public:
    /// A world with the given clock (a `ManualClock` when none) and an in-memory store.
    /// The newest live world becomes `Current()`.
    explicit World(std::shared_ptr<Clock> clock = nullptr);
    /// Destroys every node (no quit hooks: call `Quit` for those) and frees the subsystems.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The running world, or nullptr.
    static World* Current() { return s_current; }
    void MakeCurrent();

    // --- the frame ---
    /// Runs one frame of `realSeconds` (see the frame order in the design notes).
    void Step(double realSeconds);
    /// Queues `fn` to run at the start of the next frame. Thread-safe.
    void Post(std::function<void()> fn);
    /// Calls `OnApplicationPause` on every active component.
    void SetPaused(bool paused);
    /// `OnApplicationQuit` in hierarchy order, commits the store, then destroys every node.
    void Quit();
    bool quitting() const { return m_quit; }
    /// Drawing: called once per frame after the late step, when set.
    void SetRenderer(std::function<void(World&)> renderer) { m_renderer = std::move(renderer); }

    // --- scene ---
    /// Creates a node. Without a parent it is a root: active at once, or, while a scene is
    /// being loaded, activated with the scene once the builder returns.
    Node* CreateNode(std::string name, Node* parent = nullptr);
    /// Destroys every root not marked `DontDestroyOnLoad`, then builds and activates the new scene.
    void LoadScene(const std::function<void(World&)>& builder);
    void DontDestroyOnLoad(Node* root);
    /// Roots in scene order, destroying ones included.
    const std::vector<std::shared_ptr<Node>>& roots() const { return m_roots; }
    /// From the call on the target is destroying; `OnDestroy` and freeing come at the frame's end.
    void Destroy(Node* node);
    void Destroy(Component* component);

    /// Depth-first walk over the whole scene in hierarchy order.
    void Walk(bool includeInactive, const std::function<bool(const Node&)>& visit) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const Node& n) {
            found = n.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const Node& n) {
            for (auto* t : n.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    /// The first active node with this tag, or nullptr.
    Node* FindWithTag(const std::string& tag) const;

    // --- services ---
    Clock& clock() { return *m_clock; }
    Time& time() { return m_time; }
    Input& input() { return *m_input; }
    Screen& screen() { return *m_screen; }
    Physics2D& physics() { return *m_physics; }
    RoutineScheduler& routines() { return *m_routines; }
    TweenManager& tweens() { return *m_tweens; }
    Prefs& prefs() { return *m_prefs; }
    /// Replaces the store (an SQLite one for play); the old one is dropped unsaved.
    void SetPrefs(std::unique_ptr<Prefs> prefs);
    Random& random() { return *m_random; }
    Templates& templates() { return *m_templates; }
    LogSinks& logSinks() { return *m_logSinks; }
    Application& application() { return *m_application; }
    Http& http() { return *m_http; }
    void SetHttp(std::unique_ptr<Http> http);

    /// Unique to this world in the process, and renewed before any of its slots is freed: a
    /// slot's address read while the stamp stays the same is still good.
    uint64_t localsStamp() const { return m_localsStamp; }
    /// A per-world slot of type T, made on first use; where the game keeps its would-be statics.
    template <class T>
    T& Local() {
        const uint32_t slot = TypeSlot::Of<T>();
        if (slot < m_locals.size() && m_locals[slot]) [[likely]]
            return *static_cast<T*>(m_locals[slot].get());
        return MakeLocal<T>(slot);
    }

private:
    friend class Node;
    friend class Component;
    friend class Templates;
    friend class Transform;

    // Apart from `Local` so that the look-up stays small enough to inline.
    template <class T>
    [[gnu::noinline]] T& MakeLocal(uint32_t slot) {
        auto made = std::make_shared<T>();  // T's constructor may ask for other slots
        if (slot >= m_locals.size()) m_locals.resize(slot + 1);
        m_locals[slot] = made;
        return *made;
    }

    void RunPosted();
    void BeginTime(double realSeconds);
    void FlushStarts();
    void FixedSteps();
    // The walk order of the active components: all of them, and per frame hook those not known
    // to lack it.
    static constexpr size_t WALK_ALL = 0, WALK_FIXED_UPDATE = 1, WALK_UPDATE = 2, WALK_LATE_UPDATE = 3;
    static constexpr size_t WALK_LISTS = 4;
    void RefreshWalk();
    const std::vector<Component*>& ActiveComponents();
    static void CollectActive(const Node& node, Node::WalkCache& out);
    // One frame hook over the active components that have it, in hierarchy order.
    template <class Hook>
    void RunHook(size_t list, uint8_t hookBit, Hook hook);
    void EndOfFrame();
    /// After a change to the active nodes or components of `changed`'s tree (nullptr: any).
    void MarkDirty(Node* changed = nullptr);
    void QueueStart(Component* c);
    void Activate(Node* node);
    void Deactivate(Node* node);
    void Wake(Component* c);
    /// Moves `node` under `parent` (nullptr: a root), fixing activation; detached nodes attach.
    void Reparent(Node* node, Node* parent);
    void Attach(std::shared_ptr<Node> node, Node* parent);
    std::shared_ptr<Node> Detach(Node* node);
    void Finish(Object* object);
    void FinishNode(Node* node);
    void MarkDestroying(Node* node);
    void DestroyAll();
    static void Retire(Component* c);

    std::shared_ptr<Clock> m_clock;
    Time m_time;
    std::unique_ptr<Input> m_input;
    std::unique_ptr<Screen> m_screen;
    std::unique_ptr<Physics2D> m_physics;
    std::unique_ptr<RoutineScheduler> m_routines;
    std::unique_ptr<TweenManager> m_tweens;
    std::unique_ptr<Prefs> m_prefs;
    std::unique_ptr<Random> m_random;
    std::unique_ptr<Templates> m_templates;
    std::unique_ptr<LogSinks> m_logSinks;
    std::unique_ptr<Application> m_application;
    std::unique_ptr<Http> m_http;
    std::function<void(World&)> m_renderer;
    std::vector<std::shared_ptr<void>> m_locals;  // by TypeSlot
    static uint64_t NextLocalsStamp();
    uint64_t m_localsStamp = NextLocalsStamp();

    // Scene: roots in order; while loading, new roots wait here to be activated together.
    std::vector<std::shared_ptr<Node>> m_roots;
    bool m_loading = false;
    std::vector<Node*> m_loadingRoots;

    // Frame walks use a cached hierarchy-order list of components, rebuilt after changes;
    // freeing waits for the frame's end so the list's pointers stay valid during a walk.
    std::vector<Component*> m_walkOrder[WALK_LISTS];
    bool m_orderDirty = true;
    // The copy a hook's pass runs over: a hook may change the scene and so the lists.
    struct HookPass {
        std::vector<Component*> running;
        bool inPass = false;
    };
    HookPass m_hookPasses[WALK_LISTS - 1];
    std::vector<Ref<Component>> m_pendingStarts;
    std::vector<std::shared_ptr<Object>> m_pendingDestroy;

    // Inline so the per-world slots the game reads many times a frame cost no call.
    inline static thread_local World* s_current = nullptr;

    std::mutex m_postMutex;
    std::vector<std::function<void()>> m_posted;
    bool m_quit = false;
};

}  // namespace engine
