#pragma once
#include <string>

#include "core/JsonFields.h"
#include "features/traits/TraitRank.h"

namespace Drovik {

/// The badge of one trait rank.
class TraitSpriteData {
public:
    TraitRank rank = TraitRank::F;
    /// Sprite name.
    std::string rankSpr;

    DROVIK_JSON_FIELDS(TraitSpriteData, rank, rankSpr)
};

}  // namespace Drovik
