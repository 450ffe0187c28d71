#pragma once
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Color.h"
#include "engine/Vector2.h"

namespace engine {

// Readers for the small values our data files hold. Each answers false (and leaves `out`
// as it was) when the value has the wrong shape, so callers can log and keep a default.

/// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with channels in 0..1.
bool ReadColor(const nlohmann::json& value, Color& out);
/// [x, y] or {"x": .., "y": ..}.
bool ReadVector2(const nlohmann::json& value, Vector2& out);
/// A number a float can hold, or false for anything else (a number past float's range is a
/// damaged value, not an infinity).
bool ReadFloat(const nlohmann::json& value, float& out);
/// `value` as a float when float can hold it (NaN and the infinities included); nullopt for a
/// finite value past float's range, where a plain conversion would be undefined.
std::optional<float> NarrowToFloat(double value);

}  // namespace engine
