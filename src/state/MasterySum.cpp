/*
 * Answers dodge as points to add, so without raised nodes it is 0.
 */
#include "state/MasterySum.h"

#include "state/MasteryBonusSum.h"

namespace Drovik {

float MasterySum::GetDodge() const { return MasteryBonusSum::SumFloat(MasteryType::EvasionBonus); }

}  // namespace Drovik
