#pragma once
#include "battle/TempStatBuff.h"

/// Raises the player's attack by `buff` percent while it lasts.
class TempBuffAttack : public TempStatBuff {
public:
    Drovik::BigInteger GetAtkMultiplyValue() const override { return 100 + buff; }
};
