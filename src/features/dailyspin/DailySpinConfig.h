#pragma once
#include <cstdint>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "features/dailyspin/DailySpinData.h"

namespace Drovik {

/// The daily wheel's slices, in wheel order.
class DailySpinConfig : public BaseConfig {
public:
    std::vector<DailySpinData> datas;

    /// The first slice with that id; nullptr when none.
    const DailySpinData* GetRewardData(int32_t id) const;

    DROVIK_JSON_DECLARE(DailySpinConfig)  // members listed in features/dailyspin/DailySpinJson.cpp
};

}  // namespace Drovik
