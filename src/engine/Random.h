#pragma once
#include <cstdint>

#include "engine/Rng.h"

namespace engine {

/// The world's shared generator, and the seed source of every unseeded `Rng`. A new world
/// starts both at fixed seeds, so runs are repeatable until the game seeds them.
class Random {
public:
    Random();

    /// The current world's generator (a process-wide stand-in when no world runs).
    static Random& Current();

    /// Restarts the shared sequence.
    void InitState(uint32_t seed);
    /// Restarts the sequence of seeds handed to unseeded `Rng`s (kept apart from the shared
    /// sequence, so creating a generator does not shift the shared draws).
    void SetSeedSource(uint32_t seed);

    /// An integer in [min, max), upper end excluded; min when max <= min.
    int32_t Range(int32_t min, int32_t max) { return m_shared.Next(min, max); }
    /// A float in [min, max], both ends included.
    float Range(float min, float max) { return m_shared.Range(min, max); }
    /// A float in [0, 1], both ends included.
    float value() { return m_shared.Value(); }
    /// The seed for the next unseeded `Rng`.
    uint32_t NextSeed() { return m_seeds.NextUInt(); }
    /// The shared generator itself, for callers that need `NextUInt` or `NextDouble`.
    Rng& generator() { return m_shared; }

private:
    static constexpr uint32_t SEED_STREAM = 1;
    Rng m_shared;
    Rng m_seeds;
};

}  // namespace engine
