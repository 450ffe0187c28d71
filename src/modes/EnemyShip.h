#pragma once
#include <cstdint>
#include <string>

#include "core/JsonFieldsFwd.h"
#include "modes/AtkType.h"

namespace Drovik {

/// An enemy or boss kind of the enemy table.
class EnemyShip {
public:
    int32_t id = 0;
    std::string fileName;
    AtkType atkType = AtkType::Melee;
    /// Hundredths of a world unit.
    float atkRange = 0;
    /// Hundredths of an attack a second.
    float atkSpeed = 0;
    float moveSpeed = 0;
    /// Sprite name of the sprite catalogue.
    std::string shipImg;

    DROVIK_JSON_DECLARE(EnemyShip)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik
