#pragma once
#include <cstdint>

namespace engine {

/// An independent pseudo-random generator whose whole sequence is fixed by a 32-bit seed, the
/// same on every run and every machine: PCG32 (XSH RR, the reference constants), seeded through
/// a SplitMix64 expansion of the seed. Ranges are mapped here, never by the standard library's
/// distributions, whose results differ between library versions.
class Rng {
public:
    /// Seeded from the current world's seed source (`Random::NextSeed`), so tests that seed the
    /// world fix every unseeded generator too.
    Rng();
    explicit Rng(uint32_t seed);
    /// `stream` picks one of many independent sequences for the same seed.
    Rng(uint32_t seed, uint32_t stream);
    /// The reference PCG32 seeding (`pcg32_srandom(initState, initSeq)`), for checking the core.
    static Rng WithState(uint64_t initState, uint64_t initSeq);

    /// 32 uniformly random bits.
    uint32_t NextUInt();
    /// An integer in [0, max); 0 when max <= 0 (no draw).
    int32_t Next(int32_t max) { return Next(0, max); }
    /// An integer in [min, max), upper end excluded; min when max <= min (no draw). Unbiased:
    /// multiply-shift with rejection of the few low products that would favour some results.
    int32_t Next(int32_t min, int32_t max);
    /// Same as `Next(min, max)`.
    int32_t Range(int32_t min, int32_t max) { return Next(min, max); }
    /// A double in [0, 1) from 53 random bits (two draws).
    double NextDouble();
    /// A float in [0, 1], both ends included, from the 24 high bits of one draw.
    float Value();
    /// A float in [min, max], both ends included (one draw).
    float Range(float min, float max);

private:
    Rng(uint64_t initState, uint64_t initSeq, int);
    uint64_t m_state = 0;
    uint64_t m_inc = 1;
};

}  // namespace engine
