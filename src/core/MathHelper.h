#pragma once
#include <cstdint>
#include <vector>

#include "engine/Vector3.h"

namespace Drovik {

/// Small arithmetic helpers; the random ones draw from the world's shared generator.
class MathHelper {
public:
    /// to * rel + (1 - rel) * from, unclamped.
    static float Lerp(float from, float to, float rel) { return to * rel + (1 - rel) * from; }
    static float InvLerp(float from, float to, float value) { return (value - from) / (to - from); }
    static float Remap(float origFrom, float origTo, float targetFrom, float targetTo, float value) {
        return Lerp(targetFrom, targetTo, InvLerp(origFrom, origTo, value));
    }
    /// Raised to `min`, then lowered to `max`.
    static int32_t ClampInt(int32_t value, int32_t min, int32_t max) {
        if (value < min) value = min;
        if (value > max) value = max;
        return value;
    }
    static engine::Vector3 DivideVector(engine::Vector3 a, engine::Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
    static engine::Vector3 MultiplyVector(engine::Vector3 a, engine::Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    /// Restarts the world's shared sequence.
    static void SetRandomSeed(int32_t seed);
    /// An index picked in proportion to the positive ratios; a uniform index below `itemLength`
    /// when the ratios are empty or none is picked (all 0, say).
    static int32_t GetRandomIndexByRatioList(const std::vector<int32_t>& ratio, int32_t itemLength);
    static int32_t GetRandomIndexByRatioList(const std::vector<float>& ratio, int32_t itemLength);
    /// A random index from 0 to itemCount - 1 not in `listUsed`; -1 when every index is used.
    static int32_t GetRandomIndexByList(const std::vector<int32_t>& listUsed, int32_t itemCount);

    /// Nearest integer; an exact positive-side half (f minus its whole part is 0.5) goes up,
    /// other halves to the even neighbour: 2.5 -> 3, 3.5 -> 4, -2.5 -> -2, 2.4 -> 2.
    static int32_t RoundCeilToInt(float f);
    /// `RoundCeilToInt`, with 0 answered as 1.
    static int32_t RoundCeilToIntGreaterZero(float f) {
        const int32_t r = RoundCeilToInt(f);
        return r == 0 ? 1 : r;
    }
    /// (sin(angle) * radius, cos(angle) * radius, 0): degrees, clockwise from straight up.
    static engine::Vector3 GetPosInCircle(int32_t radius, float angle);

private:
    struct Scratch {
        std::vector<int32_t> listTemp;
    };
};

}  // namespace Drovik
