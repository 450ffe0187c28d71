#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/JsonFieldsFwd.h"
#include "features/provision/ItemProvisionMarket.h"

namespace Drovik {

/// One market slot and the offers it may show.
class SlotProvisionMarketData {
public:
    int32_t slotId = 0;
    std::vector<ItemProvisionMarket> itemsRate;

    /// One candidate by weight, drawn from the world's shared generator: r is a float from 0 to
    /// the sum of the rates (both ends); walking the candidates in order and adding only
    /// positive rates, the first whose running sum reaches r wins. When none wins (all rates
    /// 0) a uniform index is drawn instead. None for a slot without candidates.
    std::optional<ItemProvisionMarket> GetItem() const;

    DROVIK_JSON_DECLARE(SlotProvisionMarketData)  // members listed in features/provision/ProvisionJson.cpp
};

}  // namespace Drovik
