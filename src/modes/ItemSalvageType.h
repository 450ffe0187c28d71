#pragma once
#include <cstdint>

namespace Drovik {

/// A salvage item's kind: a level is cleared when no treasure is left in play.
enum class ItemSalvageType : int32_t { Trash = 0, Treasure = 1 };

}  // namespace Drovik
