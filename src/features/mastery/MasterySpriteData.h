#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"
#include "features/mastery/MasteryType.h"

namespace Drovik {

/// The icon of one mastery kind.
class MasterySpriteData {
public:
    MasteryType type = MasteryType::AtkBonus;
    /// Sprite name.
    std::string spr;

    DROVIK_JSON_DECLARE(MasterySpriteData)  // members listed in features/mastery/MasteryJson.cpp
};

}  // namespace Drovik
