#pragma once
#include "core/BigInteger.h"

/// On a struck entity: takes a hit's total and answers what gets through (shields, damage cuts).
class IOnBlockDamge {
public:
    virtual ~IOnBlockDamge() = default;
    virtual Drovik::BigInteger OnBlockDamge(const Drovik::BigInteger& damge) = 0;
};
