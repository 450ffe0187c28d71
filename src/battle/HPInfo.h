#pragma once
#include "core/BigInteger.h"

/// A hit-point threshold, as a percent or an amount.
class HPInfo {
public:
    float HPpercent = 0;
    Drovik::BigInteger HP;
};
