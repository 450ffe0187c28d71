#pragma once
#include <cstdint>

namespace engine {

/// The world's shared generator.
class Random {
public:
    void InitState(uint32_t seed) { m_seed = seed; }

private:
    uint32_t m_seed = 0;
};

}  // namespace engine
