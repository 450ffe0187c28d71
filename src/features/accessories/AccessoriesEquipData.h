#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"
#include "features/accessories/AccessoriesType.h"

namespace Drovik {

/// One owned accessory.
class AccessoriesEquipData {
public:
    AccessoriesEquipData() = default;
    AccessoriesEquipData(int32_t id_, int32_t level_, AccessoriesType type_) : id(id_), level(level_), type(type_) {}

    int32_t id = 0;
    int32_t level = 1;
    /// Copied from the table when obtained.
    AccessoriesType type = AccessoriesType::Gem;

    DROVIK_JSON_DECLARE(AccessoriesEquipData)  // members listed in features/accessories/AccessoriesJson.cpp
};

}  // namespace Drovik
