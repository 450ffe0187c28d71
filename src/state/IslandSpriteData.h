#pragma once
#include <string>
#include <vector>

#include "core/JsonFieldsFwd.h"
#include "engine/Color.h"

namespace Drovik {

/// One battle background set.
class IslandSpriteData {
public:
    /// Template of the background, cloned as the first child of the background holder.
    std::string bgPrefab;
    /// The colour the grid image is tweened to.
    engine::Color colorGrid = engine::Color::white();
    /// Sprite names; each sprite of a spawned decorative island takes one at random.
    std::vector<std::string> listSprite;

    DROVIK_JSON_DECLARE(IslandSpriteData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
