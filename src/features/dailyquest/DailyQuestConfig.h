#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"
#include "core/RowTable.h"
#include "features/dailyquest/DailyQuestData.h"

namespace Drovik {

/// The daily quests, in display order.
class DailyQuestConfig : public RowTable<DailyQuestData, &DailyQuestData::id> {
public:
    /// The first row with that id; nullptr when none.
    const DailyQuestData* GetDailyQuestData(int32_t id) const { return FirstRow(id); }

    DROVIK_JSON_DECLARE(DailyQuestConfig)  // members listed in features/dailyquest/DailyQuestJson.cpp
};

}  // namespace Drovik
