#pragma once
#include <cstdint>

#include "core/BigInteger.h"

namespace Drovik {

/// A source of factors on the resources (100 leaves a value unchanged) and of seconds added
/// to the boss-fight time limit (neutral 0), asked by the resource aggregator in scene order.
class IResourceMultiplicative {
public:
    virtual ~IResourceMultiplicative() = default;

    virtual int32_t GetExpPerCrystalMultiplyValue() const { return 100; }
    virtual BigInteger GetOfflineRewardMultiplyValue() const { return 100; }
    virtual int32_t GetBattleTimeLimitAddValue() const { return 0; }
};

}  // namespace Drovik
