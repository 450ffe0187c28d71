#pragma once
#include <cstdint>

#include "battle/IOnBlockDamge.h"
#include "battle/TempBuff.h"

/// Cuts the damage its object takes by `damgeReduce` percent while it lasts.
class TempBuffDamgeDecrease : public TempBuff, public IOnBlockDamge {
public:
    int32_t damgeReduce = 0;

    Drovik::BigInteger OnBlockDamge(const Drovik::BigInteger& damge) override {
        return damge * (100 - damgeReduce) / 100;
    }
};
