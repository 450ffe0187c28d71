#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "features/shop/RarityRateData.h"

/// A summon odds row of `level`, needing `exp`, with one weight per grade.
inline Drovik::RarityRateData OddsRow(int32_t level, int32_t exp, std::vector<float> rate) {
    Drovik::RarityRateData row;
    row.level = level;
    row.exp = exp;
    row.rate = std::move(rate);
    return row;
}
