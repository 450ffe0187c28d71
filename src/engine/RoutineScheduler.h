#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "engine/RoutineHandle.h"

namespace engine {

class World;
class Component;
class Node;
class Object;

/// Runs the world's routines at their wait points in the frame: fixed-step waits at the end of
/// each fixed step, frame waits (`NextFrame`, timed, `WaitUntil`, custom) after `Update`,
/// end-of-frame waits before destructions. Within each kind of wait, routines resume in the
/// order their waits began, and a wait never ends inside the call that began it.
class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // --- starting and stopping ---
    /// Runs `routine` at once until its first wait, hosted by `host`: it ends for good when the
    /// host is destroyed or its node leaves the active hierarchy (even if it comes back within
    /// the frame); disabling the component alone does not stop it. Refused with a warning and
    /// an empty handle when the host is null, destroying, of another world, or inactive.
    RoutineHandle Start(Component* host, Routine routine);
    /// A world-hosted routine: ends only by `Stop`, by finishing, or at teardown.
    RoutineHandle Start(Routine routine);
    /// Ends the routine and frees its frame; a finished, stale or empty handle does nothing.
    /// A routine that is running at the call (itself, or one up its call chain) ends at its next wait.
    void Stop(RoutineHandle handle);
    /// Stops every routine hosted by `host`.
    void StopAll(const Component* host);
    /// True from the start until the routine finishes, is stopped or loses its host.
    bool IsRunning(RoutineHandle handle) const;
    /// Routines started and not yet ended (a dead host's are counted until the next pass frees them).
    size_t count() const { return m_live; }

    // --- frame hooks, called by World::Step ---
    void ResumeFixedStep();
    void ResumeFrame();
    /// Also frees the routines whose host died during the frame, before destructions free hosts.
    void ResumeEndOfFrame();
    /// Ends every routine and frees its frame (world teardown).
    void Clear();

private:
    friend struct Routine::Wait;

    // One started routine. Kept at a stable address: a coroutine's promise names it by slot
    // and the scheduler holds references to it across resumes.
    struct Entry {
        // Read by every check of a waiting routine: kept together at the front.
        uint32_t generation = 1;
        uint32_t waitSerial = 0;  // tells a list item of the current wait from an old one
        bool live = false;
        bool stopped = false;     // asked to stop while running: freed when it next suspends
        bool worldHosted = false;
        bool running = false;     // its code is on the stack (a routine is never re-entered)
        uint32_t deactivations = 0;  // the host node's count at start
        // The host, read only while `hostAlive` has not expired (an atomic load, where a Ref's
        // lock costs two read-modify-writes on every check of every routine).
        Component* host = nullptr;
        Node* hostNode = nullptr;
        std::weak_ptr<Object> hostAlive;
        Routine::Wait* wait = nullptr;  // in the waiting coroutine's frame
        // Read when the wait is checked or the routine resumed.
        int64_t beginFrame = 0;
        double progress = 0;  // scaled seconds counted, or the real time the wait began
        std::coroutine_handle<> current;  // the innermost coroutine, suspended at `wait`
        Routine::Handle root;
        uint32_t slot = 0;
    };
    // A routine waiting in one of the lists.
    struct Waiting {
        uint32_t slot;
        uint32_t generation;
        uint32_t serial;
    };

    RoutineHandle Launch(Component* host, Routine routine);
    void BeginWait(uint32_t slot, std::coroutine_handle<> waiting, Routine::Wait& wait);
    void Resume(Entry& entry);
    void Release(Entry& entry);
    Entry& Acquire();
    /// The entry a list item still stands for (not stale, not running), or nullptr.
    Entry* Find(const Waiting& item);
    Entry* Find(RoutineHandle handle);
    bool Named(RoutineHandle handle) const;
    bool HostAlive(const Entry& entry) const;
    bool FrameWaitOver(Entry& entry) const;
    /// Resumes the list's routines whose wait is over; `framePhase` asks each wait whether it is.
    /// Waits begun during the pass stay for the next one, after the ones kept.
    void Pass(std::vector<Waiting>& list, bool framePhase);
    /// Frees the list's routines whose host died, so their frames go before the hosts do.
    void Prune(std::vector<Waiting>& list);

    World& m_world;
    std::deque<Entry> m_entries;  // a deque: entries keep their address as it grows
    std::vector<uint32_t> m_free;
    size_t m_live = 0;
    bool m_clearing = false;

    // Waiting routines by the phase that resumes them, each in the order the waits began.
    std::vector<Waiting> m_frameWaits;
    std::vector<Waiting> m_fixedWaits;
    std::vector<Waiting> m_endWaits;
};

// --- the usual way to start and stop routines ---
/// `host->world().routines().Start(host, routine)`; a null host is refused with a warning.
RoutineHandle StartRoutine(Component* host, Routine routine);
/// A world-hosted routine (see `RoutineScheduler::Start(Routine)`).
RoutineHandle StartRoutine(World& world, Routine routine);
/// Stops a routine of `World::Current()`; a finished, stale or empty handle does nothing.
void StopRoutine(RoutineHandle handle);
/// Stops every routine hosted by `host`.
void StopAllRoutines(const Component* host);

}  // namespace engine
