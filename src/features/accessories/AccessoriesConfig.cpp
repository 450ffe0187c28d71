#include "features/accessories/AccessoriesConfig.h"

#include <algorithm>

namespace Drovik {

const AccessoriesUpgradeData* AccessoriesConfig::GetLevelData(int32_t id, int32_t level) const {
    const AccessoriesData* accessory = GetAccessoriesData(id);
    if (!accessory) {
        m_missing.Report("accessory", id);
        return nullptr;
    }
    return accessory->GetLevelData(level);
}

const AccessoriesData* AccessoriesConfig::GetAccessoriesData(int32_t id) const {
    for (const AccessoriesData& accessory : accessories)
        if (accessory.id == id) return &accessory;
    return nullptr;
}

std::vector<const AccessoriesData*> AccessoriesConfig::GetAllAccessoriesData(AccessoriesType type) const {
    std::vector<const AccessoriesData*> found;
    for (const AccessoriesData& accessory : accessories)
        if (accessory.type == type) found.push_back(&accessory);
    return found;
}

const AccessoriesUnlockData* AccessoriesConfig::GetAccessoriesUnlockData(int32_t count) const {
    const int32_t step = std::min(count, MAX_UNLOCK_STEP);
    for (const AccessoriesUnlockData& row : unlockData)
        if (row.id == step) return &row;
    return nullptr;
}

}  // namespace Drovik
