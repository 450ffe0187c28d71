#pragma once
#include "battle/TempStatBuff.h"

/// Raises the player's hit points by `buff` percent while it lasts.
class TempBuffHp : public TempStatBuff {
public:
    Drovik::BigInteger GetHpMultiplyValue() const override { return 100 + buff; }
};
