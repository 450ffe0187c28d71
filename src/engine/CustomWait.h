#pragma once
#include <concepts>

namespace engine {

/// Base of wait objects a routine can await: it stays suspended while `keepWaiting()` answers
/// true, asked once per frame after `Update` from the frame after the wait began.
/// Await one by reference (it must outlive the wait) or as a `std::shared_ptr` (kept alive by
/// the wait). Any type with such a `keepWaiting()` can be awaited the same way, base or not.
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool keepWaiting() = 0;
};

/// What a routine accepts as a custom wait.
template <class T>
concept CustomWaitable = requires(T& wait) {
    { wait.keepWaiting() } -> std::convertible_to<bool>;
};

}  // namespace engine
