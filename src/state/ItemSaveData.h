#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"
#include "state/BaseItemSaveData.h"

namespace Drovik {

/// An owned weapon, armour or aircraft: its level and the copies held towards the next one.
class ItemSaveData : public BaseItemSaveData {
public:
    ItemSaveData() = default;
    ItemSaveData(int32_t id_, int32_t level_, int32_t shard_) : BaseItemSaveData(id_, level_), shard(shard_) {}

    int32_t shard = 0;

    DROVIK_JSON_DECLARE(ItemSaveData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
