#pragma once
#include "core/JsonFieldsFwd.h"
#include "features/equipment/Grade.h"

namespace Drovik {

/// A burst's strength at one grade: `statEffect` in the element's own unit, `aoe` the radius in
/// hundredths of a world unit.
class BurstStat {
public:
    Grade grade = Grade::Common;
    float statEffect = 0;
    float aoe = 0;

    DROVIK_JSON_DECLARE(BurstStat)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik
