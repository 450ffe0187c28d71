#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

/// A float's whole part as a 32-bit integer, truncated toward zero: the factor a big integer is
/// multiplied by when a float scales it (150.9 % crit damage multiplies by 150). Out-of-range
/// values saturate and NaN gives 0, where a plain cast would be undefined.
inline int32_t WholePart(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
