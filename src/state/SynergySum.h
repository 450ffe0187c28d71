#pragma once
#include "core/_BaseBehaviour.h"
#include "state/ISummative.h"

namespace Drovik {

/// The trait synergies as points: Reconnaissance on dodge, Bomber on critical damage, each the
/// bonus of the highest threshold its card count reaches. Sits on or below the player stat
/// aggregator's object.
class SynergySum : public _BaseBehaviour, public ISummative {
public:
    float GetDodge() const override;
    float GetCritDamage() const override;
};

}  // namespace Drovik
