/*
 * Looks up a crate's row by reward type; the first match wins.
 */
#include "features/crate/CrateConfig.h"

namespace Drovik {

const CrateData* CrateConfig::GetCrateData(RewardType type) const {
    for (const CrateData& row : datas)
        if (row.type == type) return &row;
    return nullptr;
}

}  // namespace Drovik
