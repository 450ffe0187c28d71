/*
 * Converts the summed card bonuses to float points; with no matching card the sum is 0.
 */
#include "state/TraitSum.h"

#include "state/TraitBonusSum.h"

namespace Drovik {

float TraitSum::GetCritRate() const { return static_cast<float>(TraitBonusSum::Traits(TraitType::CritChance)); }

float TraitSum::GetCritDamage() const { return static_cast<float>(TraitBonusSum::Traits(TraitType::CritDmg)); }

}  // namespace Drovik
