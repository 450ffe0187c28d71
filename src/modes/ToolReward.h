#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"
#include "features/research/SalvageToolType.h"

namespace Drovik {

/// One outcome of a salvage item that pays a tool: `amount` of `tool`, drawn by `rate`.
class ToolReward {
public:
    SalvageToolType tool = SalvageToolType::Hook;
    float rate = 0;
    int32_t amount = 0;

    DROVIK_JSON_DECLARE(ToolReward)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik
