#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace Drovik {

/// Hands the outside services' callbacks to the main thread: they queue here, from any
/// thread, and run when the services hub pumps, once per frame. One per world.
class MainThreadDispatcher {
public:
    /// The running world's dispatcher. Main thread only; a service thread keeps the reference.
    static MainThreadDispatcher& Current();

    /// Queues `action` for the next pump. Thread-safe.
    void Enqueue(std::function<void()> action);
    /// Queues `action` for the first pump at least `delaySeconds` of real time from now.
    /// Thread-safe; the delay is counted from the next pump that sees it.
    void EnqueueAfter(double delaySeconds, std::function<void()> action);
    /// Runs every due action in queue order; actions queued meanwhile wait for the next pump.
    void Pump(double realtimeNow);
    bool empty() const;

private:
    struct Entry {
        double delay;
        double due;  // negative until a pump stamps it
        std::function<void()> action;
    };
    mutable std::mutex m_Mutex;
    std::vector<Entry> m_Queue;
};

}  // namespace Drovik
