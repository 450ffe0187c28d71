/*
 * Draws one offer for a market slot by weight, with a uniform draw as the fallback.
 */
#include "features/provision/SlotProvisionMarketData.h"

#include "engine/Random.h"

namespace Drovik {

std::optional<ItemProvisionMarket> SlotProvisionMarketData::GetItem() const {
    if (itemsRate.empty()) return std::nullopt;
    engine::Random& random = engine::Random::Current();
    float sum = 0;
    for (const ItemProvisionMarket& item : itemsRate)
        if (item.rate > 0) sum += static_cast<float>(item.rate);
    const float r = random.Range(0.0f, sum);
    float running = 0;
    for (const ItemProvisionMarket& item : itemsRate) {
        if (item.rate <= 0) continue;
        running += static_cast<float>(item.rate);
        // With rates 1 and 3 the sum is 4; r = 2.5 passes the first (1) and takes the second (4).
        if (running >= r) return item;
    }
    return itemsRate[static_cast<size_t>(random.Range(0, static_cast<int32_t>(itemsRate.size())))];
}

}  // namespace Drovik
