#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// The ads-VIP level and the rewarded advertisements watched towards the next one.
class AdsVipSave {
public:
    int32_t level = 0;
    int32_t numAds = 0;

    DROVIK_JSON_DECLARE(AdsVipSave)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
