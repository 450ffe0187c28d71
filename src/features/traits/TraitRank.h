#pragma once
#include <cstdint>

namespace Drovik {

/// A trait card's rank, best first (stored as its integer).
enum class TraitRank : int32_t {
    SSS = 0,
    SS = 1,
    S = 2,
    A = 3,
    B = 4,
    C = 5,
    D = 6,
    E = 7,
    F = 8,
};

}  // namespace Drovik
