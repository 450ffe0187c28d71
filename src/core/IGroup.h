#pragma once

namespace Drovik {

/// A group stores itself in `Pool` under its own type at start-up, before any controller wakes.
class IGroup {
public:
    virtual ~IGroup() = default;
    virtual void LocateGroup() = 0;
};

}  // namespace Drovik
