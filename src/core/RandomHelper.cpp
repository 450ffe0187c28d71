/*
 * Draws ranges and points from the current generator, except for the seeded range, which builds a
 * temporary generator and leaves the shared sequence untouched. The point helpers take one float
 * draw per axis.
 */
#include "core/RandomHelper.h"

#include "engine/BoxCollider2D.h"
#include "engine/Random.h"
#include "engine/Rng.h"
#include "engine/Transform.h"

namespace Drovik {

int32_t RandomHelper::Range(int32_t min, int32_t max) { return engine::Random::Current().Range(min, max); }

float RandomHelper::Range(float min, float max) { return engine::Random::Current().Range(min, max); }

int32_t RandomHelper::RangeWithSeed(int32_t seed, int32_t min, int32_t max) {
    // The cast wraps a negative seed instead of rejecting it: -1 seeds with 4294967295.
    return engine::Rng(static_cast<uint32_t>(seed)).Next(min, max);
}

engine::Vector3 RandomHelper::RandomPointInBounds(const engine::Bounds& bounds) {
    const engine::Vector3 lo = bounds.min(), hi = bounds.max();
    const float x = Range(lo.x, hi.x);
    const float y = Range(lo.y, hi.y);
    const float z = Range(lo.z, hi.z);
    return {x, y, z};
}

engine::Vector3 RandomHelper::GetRandomPointInsideCollider(const engine::BoxCollider2D& boxCollider) {
    // A flat box: its depth is 0, but the z draw is still taken so the sequence keeps its shape.
    const engine::Vector3 half = engine::Vector3(boxCollider.size()) * 0.5f;
    const float x = Range(-half.x, half.x);
    const float y = Range(-half.y, half.y);
    const float z = Range(-half.z, half.z);
    // The draws are centred on zero, so the offset is added while still in local space: width 4
    // with offset 1 gives x from -1 to 3.
    const engine::Vector3 local = engine::Vector3{x, y, z} + engine::Vector3(boxCollider.offset());
    return boxCollider.transform().TransformPoint(local);
}

}  // namespace Drovik
