/*
 * Tops up an item's sub-stats from a list of kinds that is built on the first call and shared by
 * all items.
 */
#include "modes/AmmunitionItem.h"

#include "core/RandomUtils.h"

namespace Drovik {

void AmmunitionItem::GetRandomStat(int32_t statCount) {
    static const std::vector<AmmunitionAttribute> KINDS = [] {
        std::vector<AmmunitionAttribute> kinds;
        // Walks the enum by value, so the kinds must run from 0 to AmmunitionDmg without gaps; one
        // placed after it would not be drawn.
        for (int32_t kind = 0; kind <= static_cast<int32_t>(AmmunitionAttribute::AmmunitionDmg); ++kind)
            kinds.push_back(static_cast<AmmunitionAttribute>(kind));
        return kinds;
    }();
    while (static_cast<int32_t>(attributes.size()) < statCount) attributes.push_back(RandomUtils::Sample(KINDS));
}

}  // namespace Drovik
