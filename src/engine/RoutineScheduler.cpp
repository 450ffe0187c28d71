/*
 * Keeps started routines in a table of reusable slots and resumes them from three lists: frame,
 * fixed-step and end-of-frame waits. Starting a routine runs it at once to its first wait, where
 * BeginWait queues a small record naming slot, generation and wait serial. A later pass checks
 * that record against the table, checks the host, and resumes the routine, which may queue its
 * next wait. Stopping, finishing or losing the host all end in Release, which raises the
 * generation so that old handles and queued records no longer match.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace engine {
namespace {

// Frame deltas are floats: 200 frames of 0.01 s add up to a hair under 2. A relative tolerance
// of a microsecond per second keeps such a wait from slipping a whole frame.
constexpr double WAIT_TOLERANCE = 1e-6;

// The tolerance grows with the wait but has a floor: a 2 s wait ends from 1.999998 s, while waits
// of up to 1 s all get one microsecond.
bool Reached(double counted, double amount) {
    return counted >= amount - WAIT_TOLERANCE * std::max(1.0, amount);
}

}  // namespace

RoutineScheduler::RoutineScheduler(World& world) : m_world(world) {}

RoutineScheduler::~RoutineScheduler() { Clear(); }

// ---------------------------------------------------------------- starting and stopping

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    if (!host || !host->node()) {
        Log::Warning("StartRoutine: no host; the routine was not started");
        return {};
    }
    if (&host->world() != &m_world) {
        Log::Warning("StartRoutine: '" + host->name() + "' belongs to another world; the routine was not started");
        return {};
    }
    if (host->destroying() || !host->node()->activeInHierarchy()) {
        Log::Warning("StartRoutine: '" + host->name() + "' is inactive; the routine was not started");
        return {};
    }
    return Launch(host, std::move(routine));
}

RoutineHandle RoutineScheduler::Start(Routine routine) { return Launch(nullptr, std::move(routine)); }

RoutineHandle RoutineScheduler::Launch(Component* host, Routine routine) {
    if (m_clearing) {
        Log::Warning("StartRoutine: the world is shutting down; the routine was not started");
        return {};
    }
    // An empty routine yields an empty handle without a log line.
    if (!routine.m_handle) return {};
    // This reference is used again after the routine has run, and that code may add entries, so
    // the table's elements must keep their addresses when it grows.
    Entry& entry = Acquire();
    entry.root = std::exchange(routine.m_handle, {});
    entry.current = entry.root;
    entry.root.promise().m_scheduler = this;
    entry.root.promise().m_slot = entry.slot;
    entry.worldHosted = host == nullptr;
    entry.host = host;
    if (host) {
        entry.hostNode = host->node();
        entry.hostAlive = host->weak_from_this();
        // Remembers how often the node has been deactivated, so that switching it off and on again
        // between two passes still ends the routine.
        entry.deactivations = entry.hostNode->deactivationCount();
    }
    // Built before the first resume, because a routine that ends at once is released there and its
    // generation moves on; the caller then gets a handle that is already stale. Slot 0 becomes id
    // 1, which leaves 0 for the empty handle.
    const RoutineHandle handle{entry.slot + 1, entry.generation};
    Resume(entry);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Entry* entry = Find(handle)) Release(*entry);
}

void RoutineScheduler::StopAll(const Component* host) {
    if (!host) return;
    // By index: a frame's destructors may start routines, growing the table.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        Entry& entry = m_entries[i];
        // The expiry check matters because a new component may sit at the address of a freed one,
        // and comparing pointers alone would then match the old one's entry.
        if (entry.live && !entry.worldHosted && entry.host == host && !entry.hostAlive.expired()) Release(entry);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!Named(handle)) return false;
    const Entry& entry = m_entries[handle.id - 1];
    // A routine stopped from within its own code still has a live entry until it suspends, but
    // already counts as not running.
    return !entry.stopped && HostAlive(entry);
}

void RoutineScheduler::Clear() {
    // While this is set Launch refuses new routines, so destructors run by Release cannot refill
    // the table during the loop.
    m_clearing = true;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].live) Release(m_entries[i]);
    m_frameWaits.clear();
    m_fixedWaits.clear();
    m_endWaits.clear();
    m_clearing = false;
}

// ---------------------------------------------------------------- entries

RoutineScheduler::Entry& RoutineScheduler::Acquire() {
    Entry* entry;
    if (!m_free.empty()) {
        // A reused slot keeps the generation that Release raised, so handles to its former routine
        // do not name the new one.
        entry = &m_entries[m_free.back()];
        m_free.pop_back();
    } else {
        entry = &m_entries.emplace_back();
        entry->slot = static_cast<uint32_t>(m_entries.size() - 1);
    }
    entry->live = true;
    ++m_live;
    return *entry;
}

void RoutineScheduler::Release(Entry& entry) {
    if (!entry.live) return;
    if (entry.running) {
        // Its code is on the stack: the frame goes once it suspends (see Resume).
        entry.stopped = true;
        return;
    }
    Routine::Handle root = std::exchange(entry.root, {});
    entry.live = false;
    entry.stopped = false;
    // Makes both the handles and the queued wait records of this routine stale; the lists drop
    // such records when they are next walked.
    ++entry.generation;
    entry.current = {};
    entry.wait = nullptr;
    entry.host = nullptr;
    entry.hostNode = nullptr;
    entry.hostAlive.reset();
    m_free.push_back(entry.slot);
    --m_live;
    // Last: the frame's destructors may start or stop routines, and find the table consistent.
    if (root) root.destroy();
}

RoutineScheduler::Entry* RoutineScheduler::Find(const Waiting& item) {
    if (item.slot >= m_entries.size()) return nullptr;
    Entry* entry = &m_entries[item.slot];
    // The serial tells apart successive waits of one routine: a record left from an earlier wait
    // must not resume it from a later one. A running entry is refused because a coroutine that is
    // not suspended cannot be resumed.
    if (!entry->live || entry->running || entry->generation != item.generation || entry->waitSerial != item.serial)
        return nullptr;
    return entry;
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) {
    return Named(handle) ? &m_entries[handle.id - 1] : nullptr;
}

bool RoutineScheduler::Named(RoutineHandle handle) const {
    if (handle.id == 0 || handle.id > m_entries.size()) return false;
    const Entry& entry = m_entries[handle.id - 1];
    return entry.live && entry.generation == handle.generation;
}

bool RoutineScheduler::HostAlive(const Entry& entry) const {
    if (entry.worldHosted) return true;
    // A component never changes node, and its node outlives it.
    if (entry.hostAlive.expired() || entry.host->destroying()) return false;
    // With a count of 3 at the start, one off-and-on cycle makes it 4, and the routine is over
    // although the node is active again.
    return entry.hostNode->activeInHierarchy() && entry.hostNode->deactivationCount() == entry.deactivations;
}

// ---------------------------------------------------------------- waiting and resuming

void RoutineScheduler::BeginWait(uint32_t slot, std::coroutine_handle<> waiting, Routine::Wait& wait) {
    Entry& entry = m_entries[slot];
    // The waiting coroutine may be a nested child, so this, and not the root, is what has to be
    // resumed.
    entry.current = waiting;
    entry.wait = &wait;
    ++entry.waitSerial;
    entry.beginFrame = m_world.time().m_frame;
    // Holds the starting clock reading for a realtime wait, and the seconds counted so far for a
    // scaled one.
    entry.progress = wait.condition.kind == Routine::WaitKind::Realtime ? m_world.clock().RealSeconds() : 0.0;
    // Nothing is queued for a routine stopped while running; Resume frees it as soon as control
    // returns.
    if (entry.stopped) return;
    const Waiting item{slot, entry.generation, entry.waitSerial};
    switch (wait.condition.kind) {
        case Routine::WaitKind::FixedStep: m_fixedWaits.push_back(item); break;
        case Routine::WaitKind::EndOfFrame: m_endWaits.push_back(item); break;
        default: m_frameWaits.push_back(item); break;
    }
}

// Runs the routine until it waits again or ends. The running flag makes a Release from inside only
// mark the entry, so the frame is not destroyed under its own code. Testing the root is enough for
// the end, since a finished child passes control straight to its parent.
void RoutineScheduler::Resume(Entry& entry) {
    entry.wait = nullptr;
    entry.running = true;
    entry.current.resume();
    entry.running = false;
    if (entry.stopped || entry.root.done() || !HostAlive(entry)) Release(entry);
}

bool RoutineScheduler::FrameWaitOver(Entry& entry) const {
    // A wait of nothing still lasts until a later frame.
    if (m_world.time().m_frame <= entry.beginFrame) return false;
    const Routine::Condition& condition = entry.wait->condition;
    switch (condition.kind) {
        case Routine::WaitKind::Seconds:
            // Each call adds a frame's delta, so this must be asked once per frame. The starting
            // frame is not counted: at 0.2 s a frame, a 0.5 s wait begun in frame 10 reaches 0.6
            // in frame 13 and ends there.
            entry.progress += m_world.time().m_deltaTime;
            return Reached(entry.progress, condition.amount);
        case Routine::WaitKind::Realtime:
            return Reached(m_world.clock().RealSeconds() - entry.progress, condition.amount);
        case Routine::WaitKind::Poll:
            // The poll answers true to keep waiting, hence the negation.
            return !condition.poll(condition.object);
        default:
            return true;
    }
}

void RoutineScheduler::Pass(std::vector<Waiting>& list, bool framePhase) {
    // By index, compacting in place: resumed routines append their next waits behind `count`.
    const size_t count = list.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        // Copied, because resuming may append to this same list and move its storage.
        const Waiting item = list[i];
        Entry* entry = Find(item);
        if (!entry) continue;
        if (!HostAlive(*entry)) {
            Release(*entry);
            continue;
        }
        if (framePhase) {
            bool over = false;
            try {
                over = FrameWaitOver(*entry);
            } catch (...) {
                // The wait object lives in the suspended frame; storing the error there lets
                // await_resume throw it inside the routine, which can catch it.
                entry->wait->error = std::current_exception();
                over = true;
            }
            // A custom wait's own code may have stopped the routine or killed its host.
            if (!Find(item)) continue;
            if (!over) {
                list[kept++] = item;
                continue;
            }
            // Asked again because the poll may have deactivated the host after the first check.
            if (!HostAlive(*entry)) {
                Release(*entry);
                continue;
            }
        }
        Resume(*entry);
    }
    // Removes only the gap between kept and new records: with 5 at the start, 2 kept and 1
    // appended, positions 2 to 4 go and 3 records remain.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(count));
}

// Frees routines whose host is gone without resuming or polling the others. The size is read
// afresh each turn, since a released frame's destructors may start routines that append here.
void RoutineScheduler::Prune(std::vector<Waiting>& list) {
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        Entry* entry = Find(list[i]);
        if (!entry) continue;
        if (!HostAlive(*entry)) {
            Release(*entry);
            continue;
        }
        list[kept++] = list[i];
    }
    list.resize(kept);
}

void RoutineScheduler::ResumeFixedStep() { Pass(m_fixedWaits, false); }

void RoutineScheduler::ResumeFrame() { Pass(m_frameWaits, true); }

void RoutineScheduler::ResumeEndOfFrame() {
    // The pruning follows the pass so that hosts lost during it are noticed in this frame, even
    // for fixed-step waits that may see no step for a while.
    Pass(m_endWaits, false);
    Prune(m_frameWaits);
    Prune(m_fixedWaits);
}

// ---------------------------------------------------------------- free functions

RoutineHandle StartRoutine(Component* host, Routine routine) {
    // Tested here as well as in Start, because the host is needed to find its world's scheduler.
    if (!host || !host->node()) {
        Log::Warning("StartRoutine: no host; the routine was not started");
        return {};
    }
    return host->world().routines().Start(host, std::move(routine));
}

RoutineHandle StartRoutine(World& world, Routine routine) { return world.routines().Start(std::move(routine)); }

void StopRoutine(RoutineHandle handle) {
    // A handle does not record its world, so it is looked up in the current one; without a world
    // the call does nothing.
    if (World* world = World::Current()) world->routines().Stop(handle);
}

void StopAllRoutines(const Component* host) {
    if (host && host->node()) host->world().routines().StopAll(host);
}

}  // namespace engine
