#pragma once
#include <cstdint>
#include <string>

#include "core/JsonFieldsFwd.h"
#include "features/reward/RewardType.h"

namespace Drovik {

/// One slice of the daily wheel. Slices carry the ids 1 to n in wheel order: the payment finds
/// a slice by its position plus one.
class DailySpinData {
public:
    int32_t id = 0;
    RewardType rewardType = RewardType::Gem;
    int32_t amount = 0;
    /// The slice's weight in the draw.
    float chance = 0;
    /// Sprite names: the slice's picture, and a second one carried with the row.
    std::string icon;
    std::string giftIcon;

    DROVIK_JSON_DECLARE(DailySpinData)  // members listed in features/dailyspin/DailySpinJson.cpp
};

}  // namespace Drovik
