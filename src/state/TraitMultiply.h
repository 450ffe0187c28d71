#pragma once
#include <memory>

#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "state/IMultiplicative.h"

namespace Drovik {

class TraitConfig;

/// The trait cards as factors on attack, attack speed, hit points, income and skill damage:
/// 100 plus the bonus of every card of the kind, locked or not. Sits on or below the player
/// stat aggregator's object.
class TraitMultiply : public _BaseBehaviour, public IMultiplicative {
public:
    /// The trait table.
    std::shared_ptr<TraitConfig> config() const;

    BigInteger GetAtkMultiplyValue() const override;
    BigInteger GetHpMultiplyValue() const override;
    float GetIncomeMultiplyValue() const override;
    float GetAttackSpeedMultiplyValue() const override;
    BigInteger GetSkillDamageMultiplyValue() const override;
};

}  // namespace Drovik
