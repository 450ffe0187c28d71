#pragma once
#include "core/_BaseBehaviour.h"
#include "state/ISummative.h"

namespace Drovik {

/// The equipped ammunition's critical-damage, critical-rate and evasion sub-stats as points,
/// each rolled kind counting as often as it was rolled. Sits on or below the player stat
/// aggregator's object.
class AmmunitionSum : public _BaseBehaviour, public ISummative {
public:
    float GetDodge() const override;
    float GetCritRate() const override;
    float GetCritDamage() const override;
};

}  // namespace Drovik
