/*
 * Answers critical damage as plain points, without the 100 a factor carries.
 */
#include "state/LevelSum.h"

#include "state/ShipTalentSum.h"

namespace Drovik {

float LevelSum::GetCritDamage() const { return ShipTalentSum::Exact(ShipTalent::CritDamge); }

}  // namespace Drovik
