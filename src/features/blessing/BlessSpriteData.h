#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"
#include "features/blessing/BlessingType.h"

namespace Drovik {

/// A blessing's picture (sprite name).
class BlessSpriteData {
public:
    BlessingType type = BlessingType::MilitaryFunding;
    std::string spr;

    DROVIK_JSON_DECLARE(BlessSpriteData)  // members listed in features/blessing/BlessingJson.cpp
};

}  // namespace Drovik
