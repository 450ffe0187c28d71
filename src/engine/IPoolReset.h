#pragma once

namespace engine {

/// A component that holds state beyond its node's transform and flags: a pool calls this when it
/// hands the instance out again, so it comes back in its template's state.
class IPoolReset {
public:
    virtual ~IPoolReset() = default;
    virtual void OnPoolReset() = 0;
};

}  // namespace engine
