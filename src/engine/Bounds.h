#pragma once
#include "engine/Vector3.h"

namespace engine {

/// An axis-aligned box: a centre and half its size on each axis.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    /// From the centre and the full size.
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
};

}  // namespace engine
