#pragma once
#include <cstdint>

#include "features/traits/SynergyType.h"
#include "features/traits/TraitType.h"

namespace Drovik {

/// What the trait cards add to one stat, shared by the player's and the fleet's contributors.
class TraitBonusSum {
public:
    /// The `bonus` of every card of that kind, in slot order, locked or not.
    static int64_t Traits(TraitType type);
    /// The `bonus` of the family's highest threshold that its card count reaches; 0 when no
    /// card carries the family or no threshold is reached.
    static int32_t Synergy(SynergyType type);
};

}  // namespace Drovik
