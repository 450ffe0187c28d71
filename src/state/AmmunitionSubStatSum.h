#pragma once
#include "modes/AmmunitionAttribute.h"

namespace Drovik {

/// The equipped ammunition's sub-stat total of one kind: the kind's value at the item's level,
/// once for every time the item rolled it. No item equipped: 0.
class AmmunitionSubStatSum {
public:
    static float Sum(AmmunitionAttribute attribute);
};

}  // namespace Drovik
