#pragma once
#include <cstdint>

namespace Drovik {

/// How a daily quest's reward is claimed (stored as its integer).
enum class QuestRewardType : int32_t {
    /// A plain claim button.
    Free = 0,
    /// After a rewarded advertisement.
    SRA = 1,
};

}  // namespace Drovik
