#pragma once
#include <cstdint>

#include "battle/TempBuff.h"

/// Raises the player's hit points by `buff` percent while it lasts.
class TempBuffHp : public TempBuff {
public:
    int32_t buff = 0;
};
