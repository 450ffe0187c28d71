#pragma once
#include <cstdint>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "state/VipAdsData.h"

namespace Drovik {

/// The ads-VIP levels.
class VipAdsConfig : public BaseConfig {
public:
    std::vector<VipAdsData> datas;

    /// The row of that level. Above the last row one is built: numAds = 100·(level − 10) + 600,
    /// atk = 100·(level − 10) + 100, hp = 20·(level − 10) + 20. Below the first row the first
    /// row holds (so level 0 is never negative); inside the table a level without its row takes
    /// the nearest row below it. The answer's `level` is always the level asked.
    VipAdsData GetAdsVipData(int32_t level) const;

    DROVIK_JSON_DECLARE(VipAdsConfig)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
