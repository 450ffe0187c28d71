#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventParam.h"
#include "core/IEventAwake.h"
#include "core/IEventFixedUpdate.h"
#include "core/IEventLateUpdate.h"
#include "core/IEventListener.h"
#include "core/IEventPauseApp.h"
#include "core/IEventQuitApp.h"
#include "core/IEventStart.h"
#include "core/IEventUpdate.h"
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"

namespace Drovik {

class StaticObjectsContainer;

/// The scene's single entry point, lifecycle dispatcher and event bus.
///
/// When it wakes it makes sure it is the only one (a second one besides the live instance
/// stops start-up: "More than 1 EventController on Scene", logged as an exception, and no
/// controller becomes the instance), keeps the persistent `StaticObjectsContainer`, and
/// registers the controllers and groups. Then, unless a `ConsentController` holds it back
/// until consent is known, it builds its eight lifecycle arrays and wakes the members.
/// From then on it forwards the engine's start, frame, fixed-step, late, pause and quit
/// callbacks to the members whose `IsActive()` is true at that moment.
///
/// Membership: the controllers on the children and grandchildren of the container's
/// `staticControllersParent` and of this controller's own node (two levels, no deeper), in
/// that order. Registration takes only nodes active by their own flag; an array takes a
/// member only if its `IsActive()` is true when the arrays are built, and the arrays never
/// change afterwards: a member inactive at that moment gets nothing for the whole run.
///
/// Scene order is the scene builder's contract, because every phase runs in array order:
/// all `LocateController`, then all `LocateGroup`, then (after the consent step) all
/// `BehaviourAwake`, then all `BehaviourStart`. The builder therefore places
///  - the consent step before anything else wakes (it is found anywhere in the scene);
///  - `DataController` before every member whose awake step reads the configuration or the
///    player record;
///  - the A/B-test controller before `GameController` (the flag record exists before the first
///    new game), and `GameController` before `WaveController`;
///  - the persistent services under the container, the scene's controllers under this node.
///
/// Events: `RaiseEvent` delivers at once, in array order, to every active listener, each with
/// its own copy of the payload; a listener may raise further events, which reach every
/// listener before the outer delivery moves on. Delayed raises wait in scaled or real time and
/// are delivered from this controller's frame, never inside the call that asked for them; they
/// end with the controller's node (deactivated or destroyed).
class EventController : public _BaseBehaviour {
public:
    static constexpr const char* MORE_THAN_ONE = "More than 1 EventController on Scene";

    /// `isDontDestroy`: the controller's scene object survives scene loads.
    explicit EventController(bool isDontDestroy = false) : m_IsDontDestroy(isDontDestroy) {}

    /// The live instance, or nullptr.
    static EventController* Instance();

    static void RaiseEvent(std::string_view gameEvent, EventParam param = {});
    /// Raises after `timeDelay` seconds of scaled game time.
    static void RaiseEventDelay(float timeDelay, std::string_view gameEvent, EventParam param = {});
    /// Raises after `timeDelay` seconds of real time, whatever the time scale.
    static void RaiseEventDelayRealtime(float timeDelay, std::string_view gameEvent, EventParam param = {});
    /// This instance's dispatch loop.
    void RaiseEventLocal(std::string_view gameEvent, const EventParam& param);

    /// True once the lifecycle arrays are built.
    bool isInitialised() const { return m_IsInitialised; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDisable() override;

    template <class T>
    struct Member {
        engine::Ref<engine::Component> owner;
        T* member;
    };
    struct Delayed {
        std::string gameEvent;
        EventParam param;
        double delay;
        bool realtime;
        int64_t frame;        // the frame that asked; it never fires in that frame
        double since;         // real seconds when asked (real-time form)
        double elapsed = 0;   // scaled seconds counted since (scaled form)
    };
    struct State;
    static State& GetState();

    void CheckInstance();
    void KeepStaticObjects();
    void LocateControllers();
    void LocateGroups();
    void InitFromAwake();
    /// The two-level walk: the container's controllers parent, then the own node.
    template <class F>
    void WalkMembers(F&& visit);
    template <class T>
    void Collect(std::vector<Member<T>>& out);
    template <class T, class F>
    static void Each(const std::vector<Member<T>>& members, F&& call);
    void Delay(float timeDelay, bool realtime, std::string_view gameEvent, EventParam param);
    void RunDelayed();

    bool m_IsDontDestroy;
    bool m_IsInitialised = false;
    std::vector<Member<IEventListener>> m_Listeners;
    std::vector<Member<IEventAwake>> m_AwakeEvents;
    std::vector<Member<IEventStart>> m_StartEvents;
    std::vector<Member<IEventUpdate>> m_UpdateEvents;
    std::vector<Member<IEventFixedUpdate>> m_FixedUpdateEvents;
    std::vector<Member<IEventPauseApp>> m_PauseAppEvents;
    std::vector<Member<IEventQuitApp>> m_QuitAppEvents;
    std::vector<Member<IEventLateUpdate>> m_LateUpdateEvents;
    std::vector<Delayed> m_Delayed;
};

}  // namespace Drovik
