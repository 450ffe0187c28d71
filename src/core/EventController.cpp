/*
 * Drives the game's member components from a single instance. Waking settles which controller that
 * is, keeps the static objects, and locates controllers and groups; then the members are collected
 * by interface, at once or, with a consent controller in the scene, when its callback arrives.
 * From then on the engine's callbacks and named events are passed on to the collected members.
 * Delayed events wait in a queue that Update works off.
 */
#include "core/EventController.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "core/CameraHelper.h"
#include "core/Controllers.h"
#include "core/IController.h"
#include "core/IGroup.h"
#include "core/StaticObjectsContainer.h"
#include "core/WorldStatic.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "services/ConsentController.h"
#include "services/ServicesController.h"

namespace Drovik {

// Shared by the controllers of one world. s_IsCheckInstance stays true from the first wake of a
// load until the instance's Start, so that other controllers waking in between skip the search.
struct EventController::State {
    engine::Ref<EventController> s_Instance;
    engine::Ref<StaticObjectsContainer> s_StaticObjects;
    bool s_IsCheckInstance = false;
};

EventController::State& EventController::GetState() { return WorldStatic<State>(); }

namespace {

// The scene as it stands once loading completes: nodes active by their own flag and every
// parent's. A scene's roots are activated one after the other, so at this controller's wake
// the later ones are not active yet, though they are part of the scene.
template <class F>
void VisitSceneNode(const engine::Node& node, F& visit) {
    // Stopping here cuts off the whole subtree, which is why a node's own flag is enough: its
    // parents have passed the same test on the way down.
    if (node.destroying() || !node.activeSelf()) return;
    visit(node);
    for (const auto& child : node.children()) VisitSceneNode(*child, visit);
}

template <class F>
void ForEachSceneNode(const engine::World& world, F visit) {
    for (const auto& root : world.roots()) VisitSceneNode(*root, visit);
}

// Depth first in root order, a parent before its children; FindInScene relies on this order for
// its first match.
template <class T>
std::vector<T*> FindAllInScene(const engine::World& world) {
    std::vector<T*> out;
    ForEachSceneNode(world, [&](const engine::Node& n) {
        for (T* t : n.GetComponents<T>()) out.push_back(t);
    });
    return out;
}

template <class T>
T* FindInScene(const engine::World& world) {
    auto all = FindAllInScene<T>(world);
    return all.empty() ? nullptr : all.front();
}

// The engine knows a main camera once it is enabled; at wake a later root's camera is not yet.
engine::Camera* FindMainCamera(engine::World& world) {
    if (engine::Camera* camera = engine::Camera::main(world)) return camera;
    for (engine::Camera* camera : FindAllInScene<engine::Camera>(world))
        if (camera->enabled() && camera->node()->CompareTag(engine::Camera::MAIN_TAG)) return camera;
    return nullptr;
}

}  // namespace

EventController* EventController::Instance() { return GetState().s_Instance.get(); }

// ---------------------------------------------------------------- creation

void EventController::Awake() {
    try {
        CheckInstance();
    } catch (const std::exception& e) {
        // Start-up stops: no controller becomes the instance, nothing registers or wakes.
        engine::Log::Exception(e.what());
        return;
    }
    if (GetState().s_Instance.get() != this) return;  // a later one of the same load stays inert

    engine::Log::Info("EventController Awake");
    if (m_IsDontDestroy) world().DontDestroyOnLoad(node());
    KeepStaticObjects();
    LocateControllers();
    LocateGroups();

    ConsentController* consent = FindInScene<ConsentController>(world());
    if (!consent) {
        InitFromAwake();
        return;
    }
    // Nothing below this node runs its frame callbacks, and no member wakes, until consent is known.
    node()->SetActive(false);
    // Looked up after LocateControllers, so that a controller registered there can be found.
    // Without one, consent starts with a null config.
    ServicesController* services = Controllers::Get<ServicesController>();
    engine::Ref<EventController> self(this);
    auto called = std::make_shared<bool>(false);
    // The callback may arrive after this controller is gone, hence the weak reference. The flag is
    // shared by copies of the callback, so a second call does nothing.
    consent->StartGetConsent(services ? services->config : nullptr, [self, called] {
        EventController* controller = self.get();
        if (*called || !controller) return;
        *called = true;
        controller->node()->SetActive(true);
        controller->InitFromAwake();
    });
}

// Example: controller A persists and a reload brings B. The search leaves only B in `others`, A's
// node is destroyed and B becomes the instance. Two newcomers throw instead.
void EventController::CheckInstance() {
    State& state = GetState();
    if (state.s_IsCheckInstance) return;
    // Set before the search can throw, so that another controller waking in the same load returns
    // early and then finds it is not the instance.
    state.s_IsCheckInstance = true;
    std::vector<EventController*> others;
    for (EventController* controller : FindAllInScene<EventController>(world()))
        if (controller != state.s_Instance.get()) others.push_back(controller);
    if (others.size() > 1) throw std::runtime_error(MORE_THAN_ONE);
    if (others.empty()) return;
    // After a scene reload the new scene's controller replaces the persistent one.
    if (EventController* old = state.s_Instance.get()) world().Destroy(old->node());
    state.s_Instance = this;
}

// The container kept first wins and those of later scenes are destroyed, the reverse of
// CheckInstance, where the newcomer replaces the old controller.
void EventController::KeepStaticObjects() {
    State& state = GetState();
    if (StaticObjectsContainer* kept = state.s_StaticObjects.get()) {
        for (StaticObjectsContainer* other : FindAllInScene<StaticObjectsContainer>(world()))
            if (other != kept) world().Destroy(other->node());
        return;
    }
    if (StaticObjectsContainer* found = FindInScene<StaticObjectsContainer>(world())) {
        state.s_StaticObjects = found;
        world().DontDestroyOnLoad(found->node());
    }
}

// Reaches two levels only, children and grandchildren, first under the container's parent for
// static controllers and then under this node. The parents' own components and anything deeper are
// not visited. This order is also the call order within each member array.
template <class F>
void EventController::WalkMembers(F&& visit) {
    std::vector<engine::Node*> parents;
    if (StaticObjectsContainer* container = GetState().s_StaticObjects.get())
        if (engine::Node* parent = container->staticControllersParent.get()) parents.push_back(parent);
    parents.push_back(node());
    for (engine::Node* parent : parents) {
        const auto children = parent->children();  // copies: a visit may change the tree
        for (const auto& child : children) {
            if (child->destroying()) continue;
            visit(*child);
            const auto grandchildren = child->children();
            for (const auto& grandchild : grandchildren)
                if (!grandchild->destroying()) visit(*grandchild);
        }
    }
}

void EventController::LocateControllers() {
    // Registered by hand, as the walk visits only nodes below this one.
    Controllers::Add<EventController>(this);
    WalkMembers([](engine::Node& n) {
        if (!n.activeSelf()) return;
        if (IController* controller = n.GetComponent<IController>()) controller->LocateController();
    });
}

// Searches the whole active scene at any depth, unlike WalkMembers. Groups are gathered first and
// called afterwards, so a LocateGroup that changes the tree cannot disturb the walk, and the weak
// references skip groups destroyed in the meantime.
void EventController::LocateGroups() {
    std::vector<engine::Ref<engine::Component>> groups;
    ForEachSceneNode(world(), [&](const engine::Node& n) {
        for (const auto& c : n.components())
            if (!c->destroying() && dynamic_cast<IGroup*>(c.get())) groups.emplace_back(c.get());
    });
    for (const auto& group : groups)
        if (engine::Component* c = group.get()) dynamic_cast<IGroup*>(c)->LocateGroup();
}

// Takes at most one member of a kind per node: the first component with the interface ends the
// search, even if it is inactive and therefore left out. As collection happens once, a member left
// out here is not added later.
template <class T>
void EventController::Collect(std::vector<Member<T>>& out) {
    WalkMembers([&out](engine::Node& n) {
        for (const auto& c : n.components()) {
            if (c->destroying()) continue;
            if (T* member = dynamic_cast<T*>(c.get())) {
                if (member->IsActive()) out.push_back({engine::Ref<engine::Component>(c.get()), member});
                return;
            }
        }
    });
}

void EventController::InitFromAwake() {
    // Collect appends, so a second run would enter members twice and call them twice.
    if (m_IsInitialised) return;
    Collect(m_Listeners);
    Collect(m_AwakeEvents);
    Collect(m_StartEvents);
    Collect(m_UpdateEvents);
    Collect(m_FixedUpdateEvents);
    Collect(m_PauseAppEvents);
    Collect(m_QuitAppEvents);
    Collect(m_LateUpdateEvents);
    m_IsInitialised = true;
    CameraHelper::SetMainCam(FindMainCamera(world()));
    world().application().targetFrameRate = 60;
    // Comes last: a member may raise events or read the camera metrics while waking, so the arrays
    // and the metrics must be ready.
    Each(m_AwakeEvents, [](IEventAwake& m) { m.BehaviourAwake(); });
}

// ---------------------------------------------------------------- lifecycle

template <class T, class F>
void EventController::Each(const std::vector<Member<T>>& members, F&& call) {
    // The arrays never change once built; a member is called while alive and active.
    for (size_t i = 0; i < members.size(); ++i) {
        const Member<T>& m = members[i];
        // The owner is tested first, because the raw member pointer may be used only while its
        // component is alive.
        if (!m.owner.alive() || !m.member->IsActive()) continue;
        call(*m.member);
    }
}

void EventController::Start() {
    State& state = GetState();
    if (state.s_Instance.get() != this) return;
    engine::Log::Info("EventController Start");
    // Lets the first controller of the next scene load search again.
    state.s_IsCheckInstance = false;
    if (!m_IsInitialised) return;
    Each(m_StartEvents, [](IEventStart& m) { m.BehaviourStart(); });
}

void EventController::Update() {
    if (m_IsInitialised) {
        const float deltaTime = engine::Time::deltaTime();
        Each(m_UpdateEvents, [deltaTime](IEventUpdate& m) { m.BehaviourUpdate(deltaTime); });
    }
    // Runs even before the members are collected, and after their updates within a frame.
    RunDelayed();
}

void EventController::FixedUpdate() {
    if (!m_IsInitialised) return;
    const float deltaTime = engine::Time::deltaTime();  // the fixed step's, inside a fixed step
    Each(m_FixedUpdateEvents, [deltaTime](IEventFixedUpdate& m) { m.BehaviourFixedUpdate(deltaTime); });
}

void EventController::LateUpdate() {
    if (!m_IsInitialised) return;
    const float deltaTime = engine::Time::deltaTime();
    Each(m_LateUpdateEvents, [deltaTime](IEventLateUpdate& m) { m.BehaviourLateUpdate(deltaTime); });
}

void EventController::OnApplicationPause(bool paused) {
    if (!m_IsInitialised) return;
    Each(m_PauseAppEvents, [paused](IEventPauseApp& m) { m.BehaviourPauseApp(paused); });
}

void EventController::OnApplicationQuit() {
    if (!m_IsInitialised) return;
    Each(m_QuitAppEvents, [](IEventQuitApp& m) { m.BehaviourQuitApp(); });
}

// Disabling only this component, with its node still active, keeps the queue.
void EventController::OnDisable() {
    // Delayed raises end with their host's node, like routines.
    if (destroying() || !node()->activeInHierarchy()) m_Delayed.clear();
}

// ---------------------------------------------------------------- events

void EventController::RaiseEvent(std::string_view gameEvent, EventParam param) {
    // Without an instance the event is dropped silently; the delayed forms do the same.
    if (EventController* instance = Instance()) instance->RaiseEventLocal(gameEvent, param);
}

void EventController::RaiseEventLocal(std::string_view gameEvent, const EventParam& param) {
    // `OnEventRaise` takes its payload by value: every listener gets a fresh copy.
    Each(m_Listeners, [&](IEventListener& listener) { listener.OnEventRaise(gameEvent, param); });
}

void EventController::RaiseEventDelay(float timeDelay, std::string_view gameEvent, EventParam param) {
    if (EventController* instance = Instance()) instance->Delay(timeDelay, false, gameEvent, std::move(param));
}

void EventController::RaiseEventDelayRealtime(float timeDelay, std::string_view gameEvent, EventParam param) {
    if (EventController* instance = Instance()) instance->Delay(timeDelay, true, gameEvent, std::move(param));
}

void EventController::Delay(float timeDelay, bool realtime, std::string_view gameEvent, EventParam param) {
    if (!node()->activeInHierarchy()) {
        engine::Log::Warning("EventController is inactive: delayed event " + std::string(gameEvent) + " dropped");
        return;
    }
    // The name is copied because the view may not outlive the call. The frame number holds the
    // entry back for the current frame, and the real time is the start point for realtime delays.
    m_Delayed.push_back({std::string(gameEvent), std::move(param), timeDelay, realtime, engine::Time::frameCount(),
                         engine::Time::realtimeSinceStartup()});
}

void EventController::RunDelayed() {
    if (m_Delayed.empty()) return;
    const int64_t frame = engine::Time::frameCount();
    const double now = engine::Time::realtimeSinceStartup();
    const double deltaTime = engine::Time::deltaTime();
    // By index: a listener may ask for more delayed raises (they wait for a later frame).
    for (size_t i = 0; i < m_Delayed.size();) {
        Delayed& d = m_Delayed[i];
        // A delay of 0 thus fires in the next frame at the earliest, and a listener that keeps
        // requesting such delays cannot hold this loop forever.
        if (d.frame >= frame) {
            ++i;
            continue;
        }
        bool due;
        if (d.realtime) {
            due = now - d.since >= d.delay;
        } else {
            // Scaled time is summed frame by frame, so the delay stands still while the delta time
            // is 0; realtime delays go on.
            d.elapsed += deltaTime;
            due = d.elapsed >= d.delay;
        }
        if (!due) {
            ++i;
            continue;
        }
        // Moved out and erased before delivery, since a listener may add entries and so move the
        // vector's storage, leaving `d` dangling. The index stays put because the next entry
        // slides into this place.
        Delayed fired = std::move(d);
        m_Delayed.erase(m_Delayed.begin() + static_cast<std::ptrdiff_t>(i));
        // Delivered by whichever controller is the instance now.
        if (EventController* instance = Instance()) instance->RaiseEventLocal(fired.gameEvent, fired.param);
        // A listener may have switched off or destroyed this node; the remaining raises are then
        // dropped, as in OnDisable.
        if (destroying() || !node()->activeInHierarchy()) {
            m_Delayed.clear();
            return;
        }
    }
}

}  // namespace Drovik
