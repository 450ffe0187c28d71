#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"
#include "features/provision/ItemProvisionMarket.h"

namespace Drovik {

/// Today's offer of one market slot.
class ItemMarketSave {
public:
    int32_t slotId = 0;
    bool isSold = false;
    /// A copy of the chosen candidate.
    ItemProvisionMarket item;

    DROVIK_JSON_DECLARE(ItemMarketSave)  // members listed in features/provision/ProvisionJson.cpp
};

}  // namespace Drovik
