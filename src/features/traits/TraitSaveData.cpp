#include "features/traits/TraitSaveData.h"

namespace Drovik {

int32_t TraitSaveData::GetLevelSynergy(SynergyType type) const {
    int32_t level = 0;
    for (const auto& card : listTrait)
        if (card && card->synergy == type) ++level;
    return level;
}

}  // namespace Drovik
