#pragma once
#include <cstdint>

#include "battle/TempBuff.h"
#include "state/IMultiplicative.h"

/// A timed buff that is a contributor of the player's aggregator: it counts once the
/// aggregator has gathered again, and its end leaves neither a stale bonus nor a dangling
/// contributor.
class TempStatBuff : public TempBuff, public Drovik::IMultiplicative {
public:
    /// Percent; 0 once the buff has ended, so a listing that outlives it reads neutral.
    int32_t buff = 0;

    Drovik::BigInteger GetBonusDamgeAgainistBoss() const override { return 100; }
    Drovik::BigInteger NeutralBonusDamgeAgainistBoss() const override { return 100; }

protected:
    /// Neutral, destroyed, then the aggregator gathers its contributors again and
    /// "GamePlay.UP_STATS" rebuilds the stats without it.
    void Expire() override;
};
