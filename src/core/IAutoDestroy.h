#pragma once

namespace Drovik {

/// An object that tells `AutoDestroy` when it may go (a bullet off screen, a dead character)
/// and how long it must stay in that state first.
class IAutoDestroy {
public:
    virtual ~IAutoDestroy() = default;
    virtual bool IsAutoDestroy() const = 0;
    /// Seconds of scaled time.
    virtual float TimeCountDestroy() const = 0;
};

}  // namespace Drovik
