#pragma once
#include <cstdint>
#include <vector>

#include "core/JsonFieldsFwd.h"
#include "features/equipment/Grade.h"
#include "modes/AmmunitionLevel.h"

namespace Drovik {

/// The levels of one ammunition grade, in level order.
class AmmunitionData {
public:
    int32_t id = 0;
    Grade grade = Grade::Common;
    std::vector<AmmunitionLevel> levels;

    DROVIK_JSON_DECLARE(AmmunitionData)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik
