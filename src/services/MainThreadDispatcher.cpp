/*
 * Holds callbacks in a queue under a mutex until `Pump` takes out the due ones and runs them on
 * its own caller's thread. Both enqueue methods end in the same push, with 0 as the delay for the
 * plain one.
 */
#include "services/MainThreadDispatcher.h"

#include <exception>
#include <utility>

#include "engine/Log.h"
#include "engine/World.h"

namespace Drovik {

MainThreadDispatcher& MainThreadDispatcher::Current() {
    engine::World* world = engine::World::Current();
    if (world) return world->Local<MainThreadDispatcher>();
    static MainThreadDispatcher detached;  // no world: nothing will ever pump it
    return detached;
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) { EnqueueAfter(0, std::move(action)); }

void MainThreadDispatcher::EnqueueAfter(double delaySeconds, std::function<void()> action) {
    // Dropped here, because calling an empty function in `Pump` would throw.
    if (!action) return;
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Queue.push_back(Entry{delaySeconds, -1, std::move(action)});
}

void MainThreadDispatcher::Pump(double realtimeNow) {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        std::vector<Entry> waiting;
        for (Entry& entry : m_Queue) {
            // The first pump to see an entry fixes its time once: a delay of 2 first seen at 10 is
            // due at 12. A negative delay counts as 0.
            if (entry.due < 0) entry.due = realtimeNow + (entry.delay > 0 ? entry.delay : 0);
            if (entry.due <= realtimeNow) due.push_back(std::move(entry.action));
            else waiting.push_back(std::move(entry));
        }
        // The lock ends with this block, before the actions run; an action that enqueues another
        // would otherwise lock the same mutex twice.
        m_Queue = std::move(waiting);
    }
    // One failing callback must not take the others with it.
    for (auto& action : due) {
        try {
            action();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("MainThreadDispatcher: a service callback failed: ") + e.what());
        }
    }
}

bool MainThreadDispatcher::empty() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Queue.empty();
}

}  // namespace Drovik
