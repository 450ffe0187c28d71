#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/CustomWait.h"
#include "engine/NextFrame.h"
#include "engine/WaitEndOfFrame.h"
#include "engine/WaitFixedStep.h"
#include "engine/WaitRealtime.h"
#include "engine/WaitSeconds.h"
#include "engine/WaitUntil.h"

namespace engine {

class RoutineScheduler;

/// The return type of a routine: a coroutine that the world's `RoutineScheduler` resumes at
/// its waits. It may `co_await` `WaitSeconds`, `WaitRealtime`, `NextFrame`, `WaitFixedStep`,
/// `WaitEndOfFrame`, `WaitUntil`, a custom wait (see `CustomWait`, by reference or
/// `std::shared_ptr`) or another `Routine`, which runs at once until its first wait and hands
/// back to the awaiting routine when it finishes (its exception, if any, rethrown there).
/// Nothing runs until it is started (`StartRoutine`) or awaited. The object owns the coroutine
/// frame until then; once started, the scheduler owns it and frees it when the routine ends.
class Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (m_handle) m_handle.destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    /// True while this object still holds a body (not started, not moved from).
    explicit operator bool() const { return static_cast<bool>(m_handle); }

private:
    friend class RoutineScheduler;

    enum class WaitKind : uint8_t { Frame, Seconds, Realtime, Poll, FixedStep, EndOfFrame };
    /// What a routine waits for; `object` and `poll` serve custom waits.
    struct Condition {
        WaitKind kind = WaitKind::Frame;
        double amount = 0;
        bool (*poll)(void*) = nullptr;
        void* object = nullptr;
    };

    /// Hands the wait to the scheduler; the routine is resumed from one of its passes. Lives in
    /// the routine's frame while it waits. A custom wait that throws rethrows in the routine.
    struct Wait {
        Condition condition;
        std::shared_ptr<void> keepAlive;  // a wait awaited through a shared_ptr outlives the wait
        bool ready = false;
        std::exception_ptr error;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(Handle waiting) noexcept;
        void await_resume() {
            if (error) std::rethrow_exception(std::exchange(error, nullptr));
        }
    };

    /// Runs a child routine inside the awaiting one.
    struct Nested {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };

    /// A finished child resumes its parent at once; a finished top routine returns to the scheduler.
    struct Final {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle done) noexcept;
        void await_resume() const noexcept {}
    };

    template <class T>
    static bool PollThunk(void* wait) {
        return static_cast<bool>(static_cast<T*>(wait)->keepWaiting());
    }
    template <class T>
    static Wait PollOf(T* wait) {
        return Wait{{WaitKind::Poll, 0, &PollThunk<T>, const_cast<void*>(static_cast<const void*>(wait))}, {}, false, {}};
    }

    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

class Routine::promise_type {
public:
    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Final final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    /// A top routine logs the exception and ends; a child keeps it for its parent.
    void unhandled_exception();

    // --- what a routine may await ---
    Wait await_transform(WaitSeconds wait) noexcept { return Timed(WaitKind::Seconds, wait.seconds); }
    Wait await_transform(WaitRealtime wait) noexcept { return Timed(WaitKind::Realtime, wait.seconds); }
    Wait await_transform(NextFrame) noexcept { return Timed(WaitKind::Frame, 0); }
    Wait await_transform(WaitFixedStep) noexcept { return Timed(WaitKind::FixedStep, 0); }
    Wait await_transform(WaitEndOfFrame) noexcept { return Timed(WaitKind::EndOfFrame, 0); }
    /// The object (a temporary included) lives in the routine's frame for the whole wait.
    template <class T>
        requires CustomWaitable<std::remove_reference_t<T>>
    Wait await_transform(T&& wait) noexcept {
        return PollOf(std::addressof(wait));
    }
    /// A null pointer does not wait.
    template <CustomWaitable T>
    Wait await_transform(const std::shared_ptr<T>& wait) noexcept {
        if (!wait) return Wait{{}, {}, true, {}};
        Wait out = PollOf(wait.get());
        out.keepAlive = wait;
        return out;
    }
    Nested await_transform(Routine&& child) noexcept { return Nested{child.m_handle}; }
    Nested await_transform(Routine& child) noexcept { return Nested{child.m_handle}; }

private:
    friend class Routine;
    friend class RoutineScheduler;

    static Wait Timed(WaitKind kind, double amount) noexcept { return Wait{{kind, amount, nullptr, nullptr}, {}, false, {}}; }

    // Which scheduler entry this coroutine belongs to: set at start, passed down to children.
    RoutineScheduler* m_scheduler = nullptr;
    uint32_t m_slot = 0;
    // A child's parent, resumed when the child finishes; empty for a top routine.
    std::coroutine_handle<> m_continuation;
    std::exception_ptr m_error;
};

inline std::coroutine_handle<> Routine::Nested::await_suspend(Handle parent) noexcept {
    promise_type& mine = child.promise();
    mine.m_scheduler = parent.promise().m_scheduler;
    mine.m_slot = parent.promise().m_slot;
    mine.m_continuation = parent;
    return child;
}

inline void Routine::Nested::await_resume() const {
    if (child && child.promise().m_error) std::rethrow_exception(std::exchange(child.promise().m_error, nullptr));
}

inline std::coroutine_handle<> Routine::Final::await_suspend(Handle done) noexcept {
    if (auto parent = done.promise().m_continuation) return parent;
    return std::noop_coroutine();
}

}  // namespace engine
