#include "engine/Random.h"

#include "engine/World.h"

namespace engine {

Random::Random() : m_shared(0u), m_seeds(0u, SEED_STREAM) {}

Random& Random::Current() {
    static Random s_none;  // draws when no world runs: still repeatable
    World* w = World::Current();
    return w ? w->random() : s_none;
}

void Random::InitState(uint32_t seed) { m_shared = Rng(seed); }

void Random::SetSeedSource(uint32_t seed) { m_seeds = Rng(seed, SEED_STREAM); }

}  // namespace engine
