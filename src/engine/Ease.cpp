/*
 * Computes easing curves from a few shared shapes. `EaseValue` settles both ends itself, so the
 * formulas run just for progress strictly between 0 and 1.
 */
#include "engine/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float BACK = 1.70158f;
constexpr float BACK_IN_OUT = BACK * 1.525f;

float Pow(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

// In curve of power n, its mirror, and the two halves joined.
float InPow(float t, int n) { return Pow(t, n); }
// The In curve turned half round, so it starts fast and settles at 1.
float OutPow(float t, int n) { return 1 - Pow(1 - t, n); }
float InOutPow(float t, int n) {
    // Each half is the curve at half size: with n = 2, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? Pow(2 * t, n) / 2 : 1 - Pow(2 - 2 * t, n) / 2;
}

// Four parabolas that meet at 1, with low points at 0, 0.75, 0.9375 and 0.984375. Each subtraction
// centres `t` on its own arc: 0.5 falls in the second and gives 0.765625.
float OutBounce(float t) {
    constexpr float N = 7.5625f, D = 2.75f;
    if (t < 1 / D) return N * t * t;
    if (t < 2 / D) {
        t -= 1.5f / D;
        return N * t * t + 0.75f;
    }
    if (t < 2.5f / D) {
        t -= 2.25f / D;
        return N * t * t + 0.9375f;
    }
    t -= 2.625f / D;
    return N * t * t + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    if (!(t > 0)) return 0;  // NaN reads as the start
    // Makes the ends exact: the InExpo formula alone would give 2^-10, not 0, at the start.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        // Dips below 0 before rising: 0.5 gives about -0.088.
        case Ease::InBack: return t * t * ((BACK + 1) * t - BACK);
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (BACK + 1) * u * u * u + BACK * u * u;
        }
        case Ease::InOutBack: {
            float u = 2 * t;
            if (u < 1) return u * u * ((BACK_IN_OUT + 1) * u - BACK_IN_OUT) / 2;
            // The second half now runs from -1 to 0, mirroring the first.
            u -= 2;
            return (u * u * ((BACK_IN_OUT + 1) * u + BACK_IN_OUT) + 2) / 2;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

}  // namespace engine
