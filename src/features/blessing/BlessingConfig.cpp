#include "features/blessing/BlessingConfig.h"

namespace Drovik {

const BlessData* BlessingConfig::GetBlessingData(int32_t level, BlessingType type) const {
    const std::vector<BlessData>& rows = type == BlessingType::FastReload    ? fastReload
                                         : type == BlessingType::PremiumAmmo ? premiumAmmo
                                                                             : militaryFunding;
    for (const BlessData& row : rows)
        if (row.level == level) return &row;
    return nullptr;
}

}  // namespace Drovik
