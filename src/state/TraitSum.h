#pragma once
#include "core/_BaseBehaviour.h"
#include "state/ISummative.h"

namespace Drovik {

/// The trait cards' critical-chance and critical-damage bonuses as points, every card of the
/// kind counting. Sits on or below the player stat aggregator's object.
class TraitSum : public _BaseBehaviour, public ISummative {
public:
    float GetCritRate() const override;
    float GetCritDamage() const override;
};

}  // namespace Drovik
