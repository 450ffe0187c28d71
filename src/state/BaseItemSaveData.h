#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// An owned thing with a level: an item of an inventory or a stat's upgrade level.
class BaseItemSaveData {
public:
    BaseItemSaveData() = default;
    BaseItemSaveData(int32_t id_, int32_t level_) : id(id_), level(level_) {}

    int32_t id = 0;
    int32_t level = 0;

    DROVIK_JSON_DECLARE(BaseItemSaveData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
