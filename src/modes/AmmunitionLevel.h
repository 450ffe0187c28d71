#pragma once
#include <cstdint>
#include <string>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// One level of an ammunition grade: the bullets it costs to reach and the equip bonuses, as
/// percent texts without their "%".
class AmmunitionLevel {
public:
    int32_t level = 0;
    int32_t cost = 0;
    std::string equipEffectAtk;
    std::string equipEffectHp;

    DROVIK_JSON_DECLARE(AmmunitionLevel)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik
