#pragma once
#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "state/IMultiplicative.h"

namespace Drovik {

/// The fleet's merge ships as a factor on attack: 100 plus the owned effect of every ship on
/// the board and in stock at its level, and the bucket hat's bonus for each ship of level 4
/// or 5. Sits on or below the player stat aggregator's object.
class MergeShipMultiply : public _BaseBehaviour, public IMultiplicative {
public:
    BigInteger GetAtkMultiplyValue() const override;
};

}  // namespace Drovik
