#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"
#include "features/traits/SynergyType.h"

namespace Drovik {

/// The icon and frame of one synergy family.
class SynergySpriteData {
public:
    SynergyType type = SynergyType::Reconnaissance;
    /// Sprite names.
    std::string spr;
    std::string frameSpr;

    DROVIK_JSON_DECLARE(SynergySpriteData)  // members listed in features/traits/TraitsJson.cpp
};

}  // namespace Drovik
