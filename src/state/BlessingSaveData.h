#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// How many times each blessing has been activated; never reset.
class BlessingSaveData {
public:
    int32_t militaryFundingCountAds = 0;
    int32_t premiumAmmoCountAds = 0;
    int32_t fastReloadCountAds = 0;

    DROVIK_JSON_DECLARE(BlessingSaveData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
