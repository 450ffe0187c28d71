#pragma once
#include "core/BigInteger.h"

/// On a struck entity: sees the hit points after every hit (current and maximum).
class IFollowHP {
public:
    virtual ~IFollowHP() = default;
    virtual void OnFollowHP(const Drovik::BigInteger& currentHP, const Drovik::BigInteger& HP) = 0;
};
