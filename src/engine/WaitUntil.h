#pragma once
#include <functional>
#include <utility>

namespace engine {

/// Suspends a routine until `predicate` answers true, asked once per frame after `Update`
/// from the frame after the wait began. An empty predicate ends the wait at the first check.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool keepWaiting() const { return predicate && !predicate(); }
    std::function<bool()> predicate;
};

}  // namespace engine
