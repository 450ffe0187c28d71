#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"
#include "features/equipment/Grade.h"

namespace Drovik {

/// The frame pictures (sprite names) of one grade, used by every cell that shows an item.
class GearRarityData {
public:
    Grade grade = Grade::Common;
    std::string squareFrame;
    std::string polyFrame;
    std::string rectangleFrame;
    std::string circleFrame;
    std::string gradeSpr;

    DROVIK_JSON_DECLARE(GearRarityData)  // members listed in features/shop/ShopJson.cpp
};

}  // namespace Drovik
