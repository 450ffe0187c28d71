#pragma once
#include <cstdint>

#include "battle/DamageEffect.h"

namespace Drovik {

/// An item's owned effect as a percent plus a flat amount. A plain record: no table holds one.
class BaseItemData {
public:
    int32_t id = 0;
    DamageEffect ownEffect;
};

}  // namespace Drovik
