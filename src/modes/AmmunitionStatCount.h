#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"
#include "features/equipment/Grade.h"

namespace Drovik {

/// How many sub-stats an item rolls from this grade upward.
class AmmunitionStatCount {
public:
    Grade grade = Grade::Common;
    int32_t count = 0;

    DROVIK_JSON_DECLARE(AmmunitionStatCount)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik
