/*
 * Answers the three stat queries by passing the matching attribute to the shared sub-stat sum,
 * which is worked out per call.
 */
#include "state/AmmunitionSum.h"

#include "state/AmmunitionSubStatSum.h"

namespace Drovik {

float AmmunitionSum::GetDodge() const { return AmmunitionSubStatSum::Sum(AmmunitionAttribute::Evasion); }

float AmmunitionSum::GetCritRate() const { return AmmunitionSubStatSum::Sum(AmmunitionAttribute::CritRate); }

float AmmunitionSum::GetCritDamage() const { return AmmunitionSubStatSum::Sum(AmmunitionAttribute::CritDmg); }

}  // namespace Drovik
