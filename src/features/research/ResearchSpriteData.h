#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"
#include "features/research/ResearchType.h"

namespace Drovik {

/// The icon of one research kind.
class ResearchSpriteData {
public:
    ResearchType type = ResearchType::Atk;
    /// Sprite name.
    std::string spr;

    DROVIK_JSON_DECLARE(ResearchSpriteData)  // members listed in features/research/ResearchJson.cpp
};

}  // namespace Drovik
