#pragma once
#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "state/IMultiplicative.h"

namespace Drovik {

/// The ads-VIP level as factors on attack and hit points: 100 plus its row's percent (a level
/// past the table grows by formula). Sits on or below the player stat aggregator's object.
class VipsAdsMultiply : public _BaseBehaviour, public IMultiplicative {
public:
    BigInteger GetAtkMultiplyValue() const override;
    BigInteger GetHpMultiplyValue() const override;
};

}  // namespace Drovik
