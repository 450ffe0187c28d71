#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"
#include "features/reward/RewardType.h"

namespace Drovik {

/// The icon (sprite name) of a reward kind.
class RewardData {
public:
    RewardType type = RewardType::Gem;
    std::string sprite;

    DROVIK_JSON_DECLARE(RewardData)  // members listed in features/reward/RewardJson.cpp
};

}  // namespace Drovik
