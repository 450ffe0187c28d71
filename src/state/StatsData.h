#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"
#include "state/TypeUpgrade.h"

namespace Drovik {

/// A main-ship stat row: the value at stat level L is initValue + valuePerLevel × (L − 1).
class StatsData {
public:
    TypeUpgrade type = TypeUpgrade::Atk;
    float initValue = 0;
    float valuePerLevel = 0;
    int32_t maxLevel = 0;

    DROVIK_JSON_DECLARE(StatsData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
