#pragma once
#include <cstdint>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "features/dailyquest/DailyQuestData.h"

namespace Drovik {

/// The daily quests, in display order.
class DailyQuestConfig : public BaseConfig {
public:
    std::vector<DailyQuestData> datas;

    /// The first row with that id; nullptr when none.
    const DailyQuestData* GetDailyQuestData(int32_t id) const;

    DROVIK_JSON_DECLARE(DailyQuestConfig)  // members listed in features/dailyquest/DailyQuestJson.cpp
};

}  // namespace Drovik
