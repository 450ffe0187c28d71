/*
 * Looks up stat rows by wrapped position or by type, answering pointers into `statsData` that hold
 * only while that vector is unchanged.
 */
#include "state/UpgradeConfig.h"

#include <string>

#include "engine/Log.h"

namespace Drovik {

const StatsData* UpgradeConfig::GetStat(int32_t index) const {
    if (statsData.empty() || index < 0) {
        engine::Log::Error("UpgradeConfig: no stat row at index " + std::to_string(index));
        return nullptr;
    }
    // With 6 rows, index 7 answers row 1.
    return &statsData[static_cast<size_t>(index) % statsData.size()];
}

const StatsData* UpgradeConfig::GetStat(TypeUpgrade type) const {
    for (const StatsData& row : statsData)
        if (row.type == type) return &row;
    // Unlike the lookup by index, a miss here is not logged.
    return nullptr;
}

}  // namespace Drovik
