/*
 * Rolls the grades of a whole summon in one go, each an independent weighted draw from the same
 * random source.
 */
#include "features/shop/RarityRateData.h"

#include "core/RandomPro.h"

namespace Drovik {

std::vector<int32_t> RarityRateData::DrawGradeIndices(const RarityRateData* row, int32_t quantity) {
    std::vector<int32_t> indices;
    if (quantity <= 0) return indices;
    // Static, so the reference below can bind to it without copying the weights.
    static const std::vector<float> COMMON_ONLY;
    const std::vector<float>& weights = row ? row->rate : COMMON_ONLY;
    RandomPro random;
    indices.reserve(static_cast<size_t>(quantity));
    for (int32_t i = 0; i < quantity; ++i) indices.push_back(random.WeightRandom(weights));
    return indices;
}

}  // namespace Drovik
