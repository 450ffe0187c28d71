#pragma once
#include "battle/RealDamge.h"

/// Damage over time.
class TakeDamageEffectInfo {
public:
    /// Seconds between two hits.
    float timeDelayTakeDamage = 0;
    /// Percent of the handed damage each hit deals, part by part.
    RealDamge percentDamage;
};
