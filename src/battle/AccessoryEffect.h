#pragma once
#include <cstdint>
#include <optional>

#include "core/BigInteger.h"

/// The battle's reading of an equipped accessory: its level row's `equippedEffect`, decoded.
class AccessoryEffect {
public:
    /// The effect of accessory `id` at its current level while some slot holds it; none while
    /// it is not equipped, and none (logged once) when the table has no row for that level, so
    /// a hook with a missing row stays neutral.
    static std::optional<Drovik::BigInteger> WhileEquipped(int32_t id);
};
