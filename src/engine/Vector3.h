/*
 * Float vector arithmetic passed by value and usable in constant expressions, except for the
 * in-place operators and whatever needs a square root. Each binary operator returns a new vector,
 * and the static helpers build on those operators and on `magnitude`. Conversion to and from
 * `Vector2` is implicit both ways, so 2-D and 3-D values mix freely at the cost of z.
 */
#pragma once
#include <cmath>

#include "engine/Vector2.h"

namespace engine {

/// A 3-D vector of single floats; the game plays in the x-y plane, z is depth.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engines we model
    // Drops z: (1, 2, 5) passed through a `Vector2` comes back as (1, 2, 0).
    constexpr operator Vector2() const { return {x, y}; }   // NOLINT

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Exact comparison per component with no tolerance, so results that differ only by rounding
    // are unequal.
    constexpr bool operator==(const Vector3&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Enough for comparing lengths without the root: (3, 4, 0) gives 25 where `magnitude` gives 5.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        // A length of 1e-5 or less yields the zero vector, which avoids dividing by almost
        // nothing; callers must expect a result that is not of unit length.
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // Order matters: `right` cross `up` gives (0, 0, 1), swapped it gives (0, 0, -1).
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return LerpUnclamped(a, b, t);
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        // Outside 0..1 it extrapolates: from 2 to 6 at t = 1.5 gives 8.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        // Landing on `target` itself prevents overshoot, and the zero test guards the division
        // below when `maxDelta` is negative. From the origin to (3, 4, 0) the length is 5, so a
        // `maxDelta` of 2.5 gives (1.5, 2, 0).
        if (m <= maxDelta || m == 0) return target;
        return current + d / m * maxDelta;
    }
};

inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
