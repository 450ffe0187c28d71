#include "engine/Rng.h"

#include <algorithm>

#include "engine/Random.h"

namespace engine {
namespace {

constexpr uint64_t PCG_MULTIPLIER = 6364136223846793005ULL;

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The seed and the stream are expanded together so that neighbouring seeds and streams start
// far apart in the state space.
Rng Expand(uint32_t seed, uint32_t stream) {
    uint64_t x = (static_cast<uint64_t>(stream) << 32) | seed;
    const uint64_t state = SplitMix64(x);
    const uint64_t sequence = SplitMix64(x);
    return Rng::WithState(state, sequence);
}

}  // namespace

Rng::Rng() : Rng(Random::Current().NextSeed()) {}

Rng::Rng(uint32_t seed) : Rng(seed, 0) {}

Rng::Rng(uint32_t seed, uint32_t stream) : Rng(Expand(seed, stream)) {}

Rng::Rng(uint64_t initState, uint64_t initSeq, int) {
    m_state = 0;
    m_inc = (initSeq << 1u) | 1u;
    NextUInt();
    m_state += initState;
    NextUInt();
}

Rng Rng::WithState(uint64_t initState, uint64_t initSeq) { return Rng(initState, initSeq, 0); }

uint32_t Rng::NextUInt() {
    const uint64_t old = m_state;
    m_state = old * PCG_MULTIPLIER + m_inc;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int32_t Rng::Next(int32_t min, int32_t max) {
    if (max <= min) return min;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        const uint32_t threshold = (0u - span) % span;  // 2^32 mod span
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

double Rng::NextDouble() {
    const uint64_t high = NextUInt() >> 5;  // 27 bits
    const uint64_t low = NextUInt() >> 6;   // 26 bits
    return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
}

float Rng::Value() {
    // Dividing by 2^24 - 1 (not multiplying by its rounded reciprocal) makes the top draw exactly 1.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Rng::Range(float min, float max) {
    const float r = Value();
    const float v = min + (max - min) * r;
    // Rounding may step just past an end; the range is closed, so hold it inside.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

}  // namespace engine
