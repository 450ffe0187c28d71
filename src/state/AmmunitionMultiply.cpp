/*
 * Adds the equipped item's attack sub-stat points to a base of 100.
 */
#include "state/AmmunitionMultiply.h"

#include "state/AmmunitionSubStatSum.h"

namespace Drovik {

float AmmunitionMultiply::GetAmmunitionDamge() const {
    return 100.0f + AmmunitionSubStatSum::Sum(AmmunitionAttribute::Atk);
}

}  // namespace Drovik
