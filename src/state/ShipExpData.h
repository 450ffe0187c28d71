#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// An owned player ship's level and the experience gathered within it.
class ShipExpData {
public:
    ShipExpData() = default;
    ShipExpData(int32_t level_, int32_t exp_) : level(level_), exp(exp_) {}

    int32_t level = 1;
    int32_t exp = 0;

    DROVIK_JSON_DECLARE(ShipExpData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
