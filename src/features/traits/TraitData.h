#pragma once
#include <vector>

#include "core/JsonFieldsFwd.h"
#include "features/traits/TraitBonus.h"
#include "features/traits/TraitRank.h"

namespace Drovik {

/// One trait rank: its roll weight and its stat options.
class TraitData {
public:
    TraitRank rank = TraitRank::F;
    /// The rank's weight in a roll.
    float chance = 0;
    std::vector<TraitBonus> bonus;

    DROVIK_JSON_DECLARE(TraitData)  // members listed in features/traits/TraitsJson.cpp
};

}  // namespace Drovik
