#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// An admiral level and the experience of that row.
class PlayerExpData {
public:
    int32_t level = 0;
    int32_t count = 0;

    DROVIK_JSON_DECLARE(PlayerExpData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
