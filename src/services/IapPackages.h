#pragma once
#include <cstdint>

namespace Drovik {

/// The packs on sale; the value travels in the payload of "IAP_BUY_PACKAGES". The store's
/// identifier of each is `IAPController::GetProductId`.
enum class IapPackages : int32_t {
    None = 0,
    CaptainPack = 1,
    VillainPack = 2,
    NoAds = 3,
    AutoReinforcement = 4,
    GemBundle = 5,
    GemStack = 6,
    GemPile = 7,
    GemPot = 8,
    GemBox = 9,
    GemWarehouse = 10,
    LegendaryPack = 11,
    MythicPack = 12,
    LimitPack1 = 13,
    LimitPack2 = 14,
    LimitPack3 = 15,
    LimitPack4 = 16,
    AmmunitionSupply = 17,
    AmmunitionPremium = 18,
};

}  // namespace Drovik
