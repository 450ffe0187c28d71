#pragma once
#include <cstdint>

#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "state/IResourceMultiplicative.h"

namespace Drovik {

/// The mastery tree's factors on the resources (experience per crystal, offline silver) and
/// its seconds added to the boss-fight time limit. Sits on or below the resource aggregator's
/// object.
class MasteryResourceMultiply : public _BaseBehaviour, public IResourceMultiplicative {
public:
    int32_t GetExpPerCrystalMultiplyValue() const override;
    BigInteger GetOfflineRewardMultiplyValue() const override;
    int32_t GetBattleTimeLimitAddValue() const override;
};

}  // namespace Drovik
