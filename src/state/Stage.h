#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// A stage counter with its best; kept for the save format, unused by the game.
class Stage {
public:
    int32_t stage = 1;
    int32_t maxStage = 0;

    DROVIK_JSON_DECLARE(Stage)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
