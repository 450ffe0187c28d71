#pragma once
#include <cstdint>

namespace Drovik {

/// How a player ship is obtained (stored as its integer).
enum class UnlockType : int32_t {
    None = 0,
    Gem = 1,
    Ads = 2,
    Iap = 3,
    IapVillainPack = 4,
    Provision = 5,
    IapLimitPack = 6,
    FirstPurchase = 7,
};

}  // namespace Drovik
