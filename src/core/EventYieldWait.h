#pragma once

namespace Drovik {

/// Keeps a stepwise routine suspended until whoever handed it out clears `isKeepWaiting`.
/// Shared between the routine and its owner (hold it by `std::shared_ptr`).
class EventYieldWait {
public:
    bool isKeepWaiting = true;
    bool keepWaiting() const { return isKeepWaiting; }
};

}  // namespace Drovik
