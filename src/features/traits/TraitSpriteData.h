#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"
#include "features/traits/TraitRank.h"

namespace Drovik {

/// The badge of one trait rank.
class TraitSpriteData {
public:
    TraitRank rank = TraitRank::F;
    /// Sprite name.
    std::string rankSpr;

    DROVIK_JSON_DECLARE(TraitSpriteData)  // members listed in features/traits/TraitsJson.cpp
};

}  // namespace Drovik
