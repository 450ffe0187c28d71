#pragma once
#include <cstdint>
#include <string>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// The gold prices of buying a merge ship and of a merge at one purchase or merge count,
/// in the big-number suffix form.
class MergeShipCostData {
public:
    int32_t count = 0;
    std::string buy = "0";
    std::string merge = "0";

    DROVIK_JSON_DECLARE(MergeShipCostData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
