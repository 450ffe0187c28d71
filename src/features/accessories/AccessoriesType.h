#pragma once
#include <cstdint>

namespace Drovik {

/// The seven kinds of accessory; each kind is also the one equip slot of that kind. Stored as
/// integers.
enum class AccessoriesType : int32_t {
    Gem = 0,
    Necklace = 1,
    Handheld = 2,
    Sunglasses = 3,
    Book = 4,
    Hat = 5,
    AirplaneModel = 6,
};

}  // namespace Drovik
