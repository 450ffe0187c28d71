#pragma once
#include "core/BigInteger.h"

/// A percent-plus-flat bonus.
class DamageEffect {
public:
    float percent = 0;
    Drovik::BigInteger damage;
};
