#pragma once
#include <cstdint>

namespace Drovik {

/// A player ship's grade (stored as its integer).
enum class ShipGrade : int32_t {
    A = 0,
    S = 1,
    SS = 2,
};

}  // namespace Drovik
