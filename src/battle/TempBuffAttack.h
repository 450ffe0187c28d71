#pragma once
#include <cstdint>

#include "battle/TempBuff.h"

/// Raises the player's attack by `buff` percent while it lasts.
class TempBuffAttack : public TempBuff {
public:
    int32_t buff = 0;
};
