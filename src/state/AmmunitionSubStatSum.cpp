/*
 * Counts how often the equipped ammunition rolled the asked kind, reads that kind's value once at
 * the item's level, and adds it once per roll.
 */
#include "state/AmmunitionSubStatSum.h"

#include <memory>

#include "core/_BaseBehaviour.h"
#include "modes/AmmunitionItem.h"
#include "modes/TapDamgeConfig.h"
#include "modes/TapDamgeSaveData.h"
#include "state/ContributorTables.h"

namespace Drovik {

float AmmunitionSubStatSum::Sum(AmmunitionAttribute attribute) {
    const std::shared_ptr<AmmunitionItem> item = _BaseBehaviour::TapData()->AmmunitionEquipped();
    int32_t count = 0;
    for (AmmunitionAttribute rolled : item->attributes)
        if (rolled == attribute) ++count;
    // A kind that was not rolled needs no table.
    if (count == 0) return 0;
    const TapDamgeConfig* table = ContributorTables::Ammunition();
    if (!table) return 0;
    const float value = table->GetAmmunitionSubStat(attribute, item->level);
    float sum = 0;
    // Two rolls worth 1.5 give 3.
    for (int32_t i = 0; i < count; ++i) sum += value;
    return sum;
}

}  // namespace Drovik
