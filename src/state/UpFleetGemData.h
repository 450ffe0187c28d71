#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// A fleet-size upgrade bought with gems, valid from `count` upgrades already bought on.
class UpFleetGemData {
public:
    int32_t count = 0;
    int32_t gem = 0;
    /// Board slots added.
    int32_t upgrade = 0;

    DROVIK_JSON_DECLARE(UpFleetGemData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
