/*
 * Links a coroutine's suspensions and failures to the scheduler: a wait is registered under the
 * slot in its promise, and an escaping exception is either kept for the awaiting parent or logged.
 */
#include "engine/Routine.h"

#include <string>

#include "engine/Log.h"
#include "engine/RoutineScheduler.h"

namespace engine {
namespace {

std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
    if (m_continuation) {
        // Nested::await_resume rethrows this once Final has resumed the parent.
        m_error = std::current_exception();
        return;
    }
    Log::Exception("routine ended by an exception: " + Describe(std::current_exception()));
}

void Routine::Wait::await_suspend(Handle waiting) noexcept {
    promise_type& promise = waiting.promise();
    if (promise.m_scheduler) promise.m_scheduler->BeginWait(promise.m_slot, waiting, *this);
}

}  // namespace engine
