#pragma once
#include <cstdint>

namespace Drovik {

/// Why a level or expedition was lost; p0 of the lose events.
enum class LoseType : int32_t {
    None = 0,
    /// The player left an expedition.
    Quit = 1,
    /// The boss or expedition timer ran out.
    Time = 2,
    /// The main ship sank.
    Dead = 3,
};

}  // namespace Drovik
