#pragma once
#include <cstdint>

#include "engine/Bounds.h"
#include "engine/Vector3.h"

namespace engine {
class BoxCollider2D;
}

namespace Drovik {

/// Static range and point helpers over the world's shared generator.
class RandomHelper {
public:
    /// Upper end excluded.
    static int32_t Range(int32_t min, int32_t max);
    /// Both ends included.
    static float Range(float min, float max);
    /// The first Next(min, max) of a generator seeded with `seed`.
    static int32_t RangeWithSeed(int32_t seed, int32_t min, int32_t max);
    /// x, y, z drawn in that order between the box's minimum and maximum.
    static engine::Vector3 RandomPointInBounds(const engine::Bounds& bounds);
    /// A point of the collider's box (drawn in its local space, then placed in the world).
    static engine::Vector3 GetRandomPointInsideCollider(const engine::BoxCollider2D& boxCollider);
};

}  // namespace Drovik
