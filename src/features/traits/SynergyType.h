#pragma once
#include <cstdint>

namespace Drovik {

/// A trait card's synergy family (stored as its integer).
enum class SynergyType : int32_t {
    Reconnaissance = 0,
    Transport = 1,
    Fighter = 2,
    Bomber = 3,
    Helicopter = 4,
};

}  // namespace Drovik
