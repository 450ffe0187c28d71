/*
 * Plain value arithmetic on two floats: operators return new vectors, the compound assignments
 * change their own, and the length-based helpers build on `magnitude`.
 */
#pragma once
#include <cmath>

namespace engine {

/// A 2-D vector of single floats, as the game's rules compute in single precision.
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares components exactly, with no tolerance, so a sum that rounds differently is unequal.
    constexpr bool operator==(const Vector2&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root; compare it with a squared distance.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    /// Unit vector in the same direction; zero for a (near) zero vector.
    Vector2 normalized() const {
        // The threshold keeps tiny lengths out of the division: (3, 4) has length 5 and gives
        // (0.6, 0.8).
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Held to 0..1, so t = 1.5 gives b, unlike `tweenmath::Lerp`, which overshoots.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d = target - current;
        float m = d.magnitude();
        // Lands on the target exactly instead of overshooting. The zero test matters when
        // `maxDelta` is negative, where d / m would be 0 / 0. From (0, 0) to (3, 4) with
        // `maxDelta` 2, the result is (1.2, 1.6).
        if (m <= maxDelta || m == 0) return target;
        return current + d / m * maxDelta;
    }
};

inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
