#pragma once
#include <cstdint>

/// What a chain is asked to do; set from outside (the scene, a template or an animation).
enum class ChainState : int32_t {
    None = 0,
    Spin = 1,
    StopSpin = 2,
    Expand = 3,
    Retreat = 4,
};
