#pragma once
#include <cstdint>
#include <string>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// A mastery node's bonus at one level.
class MasteryBonusData {
public:
    int32_t level = 0;
    /// A number text: percent, seconds for the boss time limit, points for evasion.
    std::string bonus = "0";

    DROVIK_JSON_DECLARE(MasteryBonusData)  // members listed in features/mastery/MasteryJson.cpp
};

}  // namespace Drovik
