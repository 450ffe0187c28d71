#include "state/TraitBonusSum.h"

#include <memory>

#include "core/Pool.h"
#include "features/traits/TraitConfig.h"
#include "features/traits/TraitSaveData.h"
#include "state/ContributorTables.h"

namespace Drovik {

int64_t TraitBonusSum::Traits(TraitType type) {
    int64_t total = 0;
    for (const auto& trait : Pool::Get<TraitSaveData>()->listTrait)
        if (trait && trait->type == type) total += trait->bonus;
    return total;
}

int32_t TraitBonusSum::Synergy(SynergyType type) {
    const int32_t level = Pool::Get<TraitSaveData>()->GetLevelSynergy(type);
    if (level <= 0) return 0;
    const TraitConfig* table = ContributorTables::Traits();
    // The table reports a family it lacks; no threshold reached is the normal start.
    const SynergyBonus* row = table ? table->GetSynergyBonus(type, level) : nullptr;
    return row ? row->bonus : 0;
}

}  // namespace Drovik
