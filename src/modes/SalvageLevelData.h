#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// How many treasures and trash items a salvage level below 12 holds.
class SalvageLevelData {
public:
    int32_t level = 0;
    int32_t treasureCount = 0;
    int32_t trashCount = 0;

    DROVIK_JSON_DECLARE(SalvageLevelData)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik
