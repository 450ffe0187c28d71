#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"
#include "engine/Color.h"
#include "state/ShipGrade.h"

namespace Drovik {

/// The look of one ship grade on the ship screens and cells.
class RankData {
public:
    ShipGrade rank = ShipGrade::A;
    /// Sprite names.
    std::string spr;
    std::string frameSpr;
    engine::Color colorTheme = engine::Color::white();

    DROVIK_JSON_DECLARE(RankData)  // members listed in features/shop/ShopJson.cpp
};

}  // namespace Drovik
