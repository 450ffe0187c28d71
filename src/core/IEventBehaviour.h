#pragma once

namespace Drovik {

/// A member of the event controller's lifecycle arrays. Controllers answer the active flag of
/// their own scene object (its own flag, not the one inherited from its parents).
class IEventBehaviour {
public:
    virtual ~IEventBehaviour() = default;
    virtual bool IsActive() const = 0;
};

}  // namespace Drovik
