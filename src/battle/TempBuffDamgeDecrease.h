#pragma once
#include <cstdint>

#include "battle/TempBuff.h"

/// Cuts the damage its object takes by `damgeReduce` percent while it lasts.
class TempBuffDamgeDecrease : public TempBuff {
public:
    int32_t damgeReduce = 0;
};
