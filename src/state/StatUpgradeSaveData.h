#pragma once
#include <cstdint>

#include "state/BaseItemSaveData.h"
#include "state/StatType.h"

namespace Drovik {

/// A stat's upgrade level; `id` is a `StatType` value.
class StatUpgradeSaveData : public BaseItemSaveData {
public:
    StatUpgradeSaveData() = default;
    explicit StatUpgradeSaveData(StatType type) : BaseItemSaveData(static_cast<int32_t>(type), 1) {}
    StatUpgradeSaveData(int32_t id_, int32_t level_) : BaseItemSaveData(id_, level_) {}
    // No members of its own: the base's JSON form serves.
};

}  // namespace Drovik
