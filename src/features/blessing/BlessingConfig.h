#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "features/blessing/BlessData.h"
#include "features/blessing/BlessSpriteData.h"
#include "features/blessing/BlessingType.h"

namespace Drovik {

/// The level rows of the three blessings (levels 1 to 30 each).
class BlessingConfig : public BaseConfig {
public:
    std::vector<BlessData> militaryFunding;
    std::vector<BlessData> premiumAmmo;
    std::vector<BlessData> fastReload;
    std::vector<BlessSpriteData> blessSpriteDatas;
    std::string docURL;

    /// The first row of that level in the blessing's list (`militaryFunding` for any value
    /// other than `PremiumAmmo` and `FastReload`); nullptr when there is none.
    const BlessData* GetBlessingData(int32_t level, BlessingType type) const;

    DROVIK_JSON_DECLARE(BlessingConfig)  // members listed in features/blessing/BlessingJson.cpp
};

}  // namespace Drovik
