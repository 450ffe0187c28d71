#pragma once
#include "core/JsonFieldsFwd.h"
#include "modes/AmmunitionAttribute.h"

namespace Drovik {

/// A sub-stat's value by item level: baseVal + valPerLevel × (level − 1).
class AmmunitionStat {
public:
    AmmunitionAttribute type = AmmunitionAttribute::Atk;
    float baseVal = 0;
    float valPerLevel = 0;

    DROVIK_JSON_DECLARE(AmmunitionStat)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik
