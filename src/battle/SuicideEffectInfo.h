#pragma once
#include "battle/RealDamge.h"

/// Damage an entity deals itself once.
class SuicideEffectInfo {
public:
    virtual ~SuicideEffectInfo() = default;
    RealDamge realDamage;
};
