/*
 * Provides random picks, rounding and circle positions. The random functions draw from
 * engine::Random::Current(), so each draw moves on the sequence that SetRandomSeed restarts, and
 * adding or removing a draw changes the picks after it.
 */
#include "core/MathHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/WorldStatic.h"
#include "engine/Random.h"

namespace Drovik {

namespace {

// Walks the running sum until it reaches the drawn number. With ratios {0, 3, 1} the draw is
// between 0 and 4: up to 3 gives index 1, above it index 2.
template <class T>
int32_t RatioIndex(const std::vector<T>& ratio, int32_t itemLength) {
    if (!ratio.empty()) {
        T total = 0;
        for (T r : ratio) total += r;
        const float x = engine::Random::Current().Range(0.0f, static_cast<float>(total));
        T running = 0;
        for (size_t i = 0; i < ratio.size(); ++i) {
            // Without this skip a draw of exactly 0 would pick a leading entry whose ratio is 0.
            if (ratio[i] <= 0) continue;
            running += ratio[i];
            if (x <= static_cast<float>(running)) return static_cast<int32_t>(i);
        }
    }
    return engine::Random::Current().Range(0, itemLength);
}

}  // namespace

void MathHelper::SetRandomSeed(int32_t seed) { engine::Random::Current().InitState(static_cast<uint32_t>(seed)); }

int32_t MathHelper::GetRandomIndexByRatioList(const std::vector<int32_t>& ratio, int32_t itemLength) {
    return RatioIndex(ratio, itemLength);
}

int32_t MathHelper::GetRandomIndexByRatioList(const std::vector<float>& ratio, int32_t itemLength) {
    return RatioIndex(ratio, itemLength);
}

int32_t MathHelper::GetRandomIndexByList(const std::vector<int32_t>& listUsed, int32_t itemCount) {
    // The buffer is reused between calls, so it must be cleared before the free indices are
    // collected.
    auto& listTemp = WorldStatic<Scratch>().listTemp;
    listTemp.clear();
    for (int32_t i = 0; i < itemCount; ++i)
        if (std::find(listUsed.begin(), listUsed.end(), i) == listUsed.end()) listTemp.push_back(i);
    if (listTemp.empty()) return -1;
    return listTemp[static_cast<size_t>(engine::Random::Current().Range(0, static_cast<int32_t>(listTemp.size())))];
}

int32_t MathHelper::RoundCeilToInt(float f) {
    // Beyond the 32-bit range (and NaN) the cast would be undefined: saturate instead.
    if (!(std::fabs(f) < 2147483520.0f)) return f > 0 ? INT32_MAX : (f < 0 ? INT32_MIN : 0);
    const float t = std::trunc(f);
    // Only positive halves match, as truncation goes toward zero: 2.5 - 2 is 0.5, but -2.5 - (-2)
    // is -0.5.
    if (f - t == 0.5f) return static_cast<int32_t>(t) + 1;
    // Halves to even, independent of the floating-point rounding mode.
    const float down = std::floor(f);
    const float diff = f - down;
    float r = down;
    // For -2.5, down is -3 and diff 0.5; -3 is odd, so the result is -2.
    if (diff > 0.5f || (diff == 0.5f && std::fmod(down, 2.0f) != 0)) r = down + 1;
    return static_cast<int32_t>(r);
}

engine::Vector3 MathHelper::GetPosInCircle(int32_t radius, float angle) {
    const float rad = angle * (std::numbers::pi_v<float> / 180.0f);
    return {std::sin(rad) * static_cast<float>(radius), std::cos(rad) * static_cast<float>(radius), 0};
}

}  // namespace Drovik
