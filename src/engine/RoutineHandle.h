#pragma once
#include <cstdint>

namespace engine {

/// Names one started routine. An empty handle (id 0) names none; once the routine ends its
/// handle goes stale, and stopping a stale handle does nothing, even after the slot is reused.
struct RoutineHandle {
    uint32_t id = 0;
    uint32_t generation = 0;

    bool empty() const { return id == 0; }
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
