#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"
#include "features/research/SalvageToolType.h"

namespace Drovik {

/// The stock of one salvage tool.
class SalvageToolCountData {
public:
    SalvageToolType tool = SalvageToolType::Hook;
    int32_t count = 0;
    /// Below 0: the stock has no cap.
    int32_t limit = -1;

    SalvageToolCountData() = default;
    SalvageToolCountData(SalvageToolType tool_, int32_t count_, int32_t limit_)
        : tool(tool_), count(count_), limit(limit_) {}

    /// The stock is capped and at or above its cap.
    bool isReachLimit() const { return limit >= 0 && count >= limit; }
    bool isUnlimit() const { return limit < 0; }

    DROVIK_JSON_DECLARE(SalvageToolCountData)  // members listed in features/research/ResearchJson.cpp
};

}  // namespace Drovik
