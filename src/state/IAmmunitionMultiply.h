#pragma once

namespace Drovik {

/// A percent factor on the tap damage (100: no change), summed by the tap controller over the
/// contributors under its object.
class IAmmunitionMultiply {
public:
    virtual ~IAmmunitionMultiply() = default;

    virtual float GetAmmunitionDamge() const = 0;
};

}  // namespace Drovik
