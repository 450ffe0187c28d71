/*
 * Scans the slices in order and returns a pointer into the table's storage.
 */
#include "features/dailyspin/DailySpinConfig.h"

namespace Drovik {

const DailySpinData* DailySpinConfig::GetRewardData(int32_t id) const {
    for (const DailySpinData& row : datas)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace Drovik
