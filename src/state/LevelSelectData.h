#pragma once
#include <cstdint>
#include <string>

#include "core/JsonFieldsFwd.h"
#include "state/StatType.h"

namespace Drovik {

/// One stat card of the admiral's level-up choice.
class LevelSelectData {
public:
    StatType type = StatType::Atk;
    /// Shown on the card.
    int32_t amount = 0;
    /// Sprite name of the sprite catalogue.
    std::string icon;

    DROVIK_JSON_DECLARE(LevelSelectData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
