#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// An ads-VIP level: advertisements to watch at it to reach the next, and the percent added
/// to attack and hit points.
class VipAdsData {
public:
    int32_t level = 0;
    int32_t numAds = 0;
    int32_t atk = 0;
    int32_t hp = 0;

    DROVIK_JSON_DECLARE(VipAdsData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
