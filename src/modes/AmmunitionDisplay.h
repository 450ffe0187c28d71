#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"
#include "modes/AmmunitionType.h"

namespace Drovik {

/// How an element looks: the tap bullet and burst templates, the burst's wait in seconds and
/// the item's sprite.
class AmmunitionDisplay {
public:
    AmmunitionType type = AmmunitionType::None;
    std::string bulletPrefab;
    std::string burstPrefab;
    float burstTime = 0;
    std::string sprite;

    DROVIK_JSON_DECLARE(AmmunitionDisplay)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik
