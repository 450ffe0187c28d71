#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"
#include "features/dailyquest/DailyQuestType.h"

namespace Drovik {

/// Today's count of one daily quest.
class DailyQuestCompleteData {
public:
    int32_t id = 0;
    /// Copied from the table when the list was built.
    DailyQuestType type = DailyQuestType::DEFEAT;
    /// Keeps counting past the target and after the claim.
    int32_t progress = 0;
    /// Copied from the table's target when the list was built.
    int32_t maxValue = 0;
    /// The reward was taken today.
    bool isClaimed = false;
    /// The daily quest table still has the entry's row (not saved: set when the list is
    /// completed from the table). An entry without one is kept but never shown.
    bool inTable = true;

    bool isCompleted() const { return progress >= maxValue; }

    DROVIK_JSON_DECLARE(DailyQuestCompleteData)  // members listed in features/dailyquest/DailyQuestJson.cpp
};

}  // namespace Drovik
