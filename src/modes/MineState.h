#pragma once
#include <cstdint>

namespace Drovik {

/// The state of the salvage tool, shared by every launcher so that one shot runs at a time.
enum class MineState : int32_t {
    Idle = 0,    // resting on the launcher, which swings
    Shoot = 1,   // flying out
    Return = 2,  // coming back
    Stop = 3,    // held in place: the net while it closes, the launcher frozen by the tutorial
};

}  // namespace Drovik
