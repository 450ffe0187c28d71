#pragma once
#include <cstdint>
#include <string>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// One daily mission: its target, reward and skip cost.
class DailyMissionConfig {
public:
    std::string KeyName;
    int32_t ConditionValue = 0;
    bool IsCanSkip = false;
    int32_t RewardEarn = 0;
    int32_t SkipCost = 0;

    DROVIK_JSON_DECLARE(DailyMissionConfig)  // members listed in services/ServicesJson.cpp
};

}  // namespace Drovik
