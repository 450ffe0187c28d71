#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"
#include "features/reward/RewardType.h"

namespace Drovik {

/// The pictures (sprite names) of one crate kind.
class CrateData {
public:
    /// What the crate pays.
    RewardType type = RewardType::Gem;
    /// The crate in the popup.
    std::string spr;
    /// The reward in the popup.
    std::string rewardSpr;

    DROVIK_JSON_DECLARE(CrateData)  // members listed in features/crate/CrateJson.cpp
};

}  // namespace Drovik
