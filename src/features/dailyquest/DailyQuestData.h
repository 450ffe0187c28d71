#pragma once
#include <cstdint>
#include <string>

#include "core/JsonFieldsFwd.h"
#include "features/dailyquest/DailyQuestType.h"
#include "features/dailyquest/QuestRewardType.h"
#include "features/reward/RewardType.h"

namespace Drovik {

/// One daily quest of the table.
class DailyQuestData {
public:
    int32_t id = 0;
    QuestRewardType type = QuestRewardType::Free;
    /// The task shown on the quest's cell.
    std::string name;
    /// The target.
    int32_t questValue = 0;
    DailyQuestType questType = DailyQuestType::DEFEAT;
    RewardType rewardType = RewardType::Gem;
    int32_t rewardAmount = 0;

    DROVIK_JSON_DECLARE(DailyQuestData)  // members listed in features/dailyquest/DailyQuestJson.cpp
};

}  // namespace Drovik
