#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// One item of a saved salvage area: which item, at which place of the area's pattern.
class SalvageItemSaveData {
public:
    int32_t id = 0;
    int32_t posIndex = 0;

    DROVIK_JSON_DECLARE(SalvageItemSaveData)  // members listed in features/research/ResearchJson.cpp
};

}  // namespace Drovik
