/*
 * Hands synergy bonuses out as plain points, so an unreached threshold gives 0 and adds nothing.
 */
#include "state/SynergySum.h"

#include "state/TraitBonusSum.h"

namespace Drovik {

float SynergySum::GetDodge() const {
    return static_cast<float>(TraitBonusSum::Synergy(SynergyType::Reconnaissance));
}

float SynergySum::GetCritDamage() const { return static_cast<float>(TraitBonusSum::Synergy(SynergyType::Bomber)); }

}  // namespace Drovik
