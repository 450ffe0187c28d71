#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// The daily provision fund for a number of owned player ships.
class ProvisionDailyMoney {
public:
    int32_t ownedShip = 0;
    int32_t dailyMoney = 0;
    /// At or above this much money the fund cannot be claimed.
    int32_t moneyLimit = 0;

    DROVIK_JSON_DECLARE(ProvisionDailyMoney)  // members listed in features/provision/ProvisionJson.cpp
};

}  // namespace Drovik
