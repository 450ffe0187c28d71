#pragma once
#include "core/_BaseBehaviour.h"
#include "state/IAmmunitionMultiply.h"

namespace Drovik {

/// The equipped ammunition's factor on the tap damage: 100 plus its attack sub-stats. Sits on
/// or below the tap controller's object.
class AmmunitionMultiply : public _BaseBehaviour, public IAmmunitionMultiply {
public:
    float GetAmmunitionDamge() const override;
};

}  // namespace Drovik
