#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"
#include "features/provision/ItemMarketType.h"

namespace Drovik {

/// A provision market offer.
class ItemProvisionMarket {
public:
    ItemMarketType type = ItemMarketType::Steel;
    /// How many; hours of silver income for `Silver`.
    int32_t quantity = 0;
    /// Price in provision money.
    int32_t price = 0;
    /// Pick weight within its slot.
    int32_t rate = 0;

    DROVIK_JSON_DECLARE(ItemProvisionMarket)  // members listed in features/provision/ProvisionJson.cpp
};

}  // namespace Drovik
