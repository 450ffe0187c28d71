#pragma once
#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "state/IMultiplicative.h"

namespace Drovik {

/// The owned accessories as factors on attack and hit points: 100 plus every obtained
/// accessory's owned effects at its level, equipped or not. Its boss-damage answer is a factor
/// of its own (100). Sits on or below the player stat aggregator's object, where the
/// accessories panel also reads it.
class AccessoriesMultiply : public _BaseBehaviour, public IMultiplicative {
public:
    BigInteger GetAtkMultiplyValue() const override;
    BigInteger GetHpMultiplyValue() const override;
    BigInteger GetBonusDamgeAgainistBoss() const override { return 100; }
    BigInteger NeutralBonusDamgeAgainistBoss() const override { return 100; }
};

}  // namespace Drovik
