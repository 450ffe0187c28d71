/*
 * Adds a logged warning to the table's first-row lookup; callers must still test the result for
 * nullptr.
 */
#include "features/reward/RewardConfig.h"

#include <string>

#include "engine/Log.h"

namespace Drovik {

const RewardData* RewardConfig::GetRewardData(RewardType type) const {
    if (const RewardData* row = FirstRow(type)) return row;
    engine::Log::Warning("RewardConfig: no row for reward type " + std::to_string(static_cast<int32_t>(type)));
    return nullptr;
}

}  // namespace Drovik
