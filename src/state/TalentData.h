#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"
#include "state/ShipTalent.h"

namespace Drovik {

/// The icon of a talent kind (a sprite name of the sprite catalogue).
class TalentData {
public:
    ShipTalent talent = ShipTalent::Hp;
    std::string icon;

    DROVIK_JSON_DECLARE(TalentData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
