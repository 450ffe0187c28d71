#pragma once
#include <cstdint>
#include <vector>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// The summon odds of one summon level.
class RarityRateData {
public:
    /// The summon level, from 1.
    int32_t level = 0;
    /// Summon experience needed to reach this level from the one below (one per item summoned).
    int32_t exp = 0;
    /// One relative weight per grade, in grade order (entry 0 is Common).
    std::vector<float> rate;

    /// `quantity` grade indices, each drawn by weight from `row` with one new unseeded random
    /// source; Common only without a row.
    static std::vector<int32_t> DrawGradeIndices(const RarityRateData* row, int32_t quantity);

    DROVIK_JSON_DECLARE(RarityRateData)  // members listed in features/shop/ShopJson.cpp
};

}  // namespace Drovik
