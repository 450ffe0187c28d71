#pragma once
#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "state/IMultiplicative.h"

namespace Drovik {

/// The research tree as factors on attack and hit points: 100 plus the bonus of each node of
/// the kind at its finished research level (a level still running adds nothing). Its
/// boss-damage answer is a factor of its own (100). Sits on or below the player stat
/// aggregator's object.
class ResearchMultiply : public _BaseBehaviour, public IMultiplicative {
public:
    BigInteger GetAtkMultiplyValue() const override;
    BigInteger GetHpMultiplyValue() const override;
    BigInteger GetBonusDamgeAgainistBoss() const override { return 100; }
    BigInteger NeutralBonusDamgeAgainistBoss() const override { return 100; }
};

}  // namespace Drovik
