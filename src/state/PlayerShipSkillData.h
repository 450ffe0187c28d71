#pragma once
#include <cstdint>
#include <string>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// A player ship's active skill.
class PlayerShipSkillData {
public:
    /// Ship level from which the skill is available.
    int32_t levelUnlock = 1;
    float cooldown = 0;  // seconds
    float skillMultiply = 0;
    int32_t skillProjectile = 0;
    float skillAoe = 0;
    float speed = 0;
    float duration = 0;
    std::string skillDescription;

    DROVIK_JSON_DECLARE(PlayerShipSkillData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
