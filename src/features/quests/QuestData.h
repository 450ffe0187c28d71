#pragma once
#include <cstdint>
#include <string>

#include "core/JsonFieldsFwd.h"
#include "features/quests/MissionType.h"
#include "features/reward/RewardType.h"

namespace Drovik {

/// One guided quest of the chain.
class QuestData {
public:
    /// The quest number; the chain runs by it from 1.
    int32_t quest = 0;
    /// The task shown on the quest line.
    std::string text;
    /// Carried with the row; no screen shows it.
    std::string description;
    RewardType rewardType = RewardType::Gem;
    int32_t rewardAmount = 0;
    MissionType type = MissionType::DEFEAT;
    /// The target: the quest is complete once its progress reaches it.
    int32_t value = 0;

    DROVIK_JSON_DECLARE(QuestData)  // members listed in features/quests/QuestsJson.cpp
};

}  // namespace Drovik
