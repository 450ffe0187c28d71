#pragma once
#include <cstdint>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "state/StatsData.h"
#include "state/TypeUpgrade.h"

namespace Drovik {

/// The main ship's stat rows (base attack and base hit points by upgrade level).
class UpgradeConfig : public BaseConfig {
public:
    std::vector<StatsData> statsData;

    /// The row at `index` modulo the row count; nullptr (logged) for an empty table or a
    /// negative index.
    const StatsData* GetStat(int32_t index) const;
    /// The first row of that type; nullptr when none.
    const StatsData* GetStat(TypeUpgrade type) const;

    DROVIK_JSON_DECLARE(UpgradeConfig)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
