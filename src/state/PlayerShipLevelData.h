#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// A player ship level and the experience gathered at the level below to reach it (a ship's
/// experience restarts from 0 at each level).
class PlayerShipLevelData {
public:
    int32_t level = 0;
    int32_t exp = 0;

    DROVIK_JSON_DECLARE(PlayerShipLevelData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
