#pragma once
#include <cstdint>
#include <string>

#include "core/JsonFieldsFwd.h"
#include "features/reward/RewardType.h"
#include "modes/ItemSalvageType.h"

namespace Drovik {

/// One salvage item kind: what it pays and from which salvage level it may appear.
class SalvageItemData {
public:
    int32_t id = 0;
    ItemSalvageType type = ItemSalvageType::Trash;
    std::string sprite;
    RewardType rewardType = RewardType::Gem;
    /// The reward amount is drawn from this range, both ends included.
    int32_t rewardAmountMin = 0;
    int32_t rewardAmountMax = 0;
    /// Weight among the treasures.
    float rate = 0;
    int32_t startLevel = 1;

    DROVIK_JSON_DECLARE(SalvageItemData)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik
