#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/IData.h"
#include "core/JsonFieldsFwd.h"
#include "features/dailyquest/DailyQuestCompleteData.h"
#include "features/dailyquest/DailyQuestData.h"
#include "features/dailyquest/DailyQuestType.h"

namespace Drovik {

/// The daily quests' record, stored under "DAILY_QUEST_SAVE_DATA".
class DailyQuestSaveData : public IData {
public:
    /// One entry per quest of the table.
    std::vector<std::shared_ptr<DailyQuestCompleteData>> listQuestComplete;

    /// Keeps a saved list that has at least as many entries as the table has rows; otherwise
    /// builds a new one from the table, in row order, every count at 0 (a table that gained
    /// rows drops the day's counts and claims).
    void InitFirstTime(const std::vector<DailyQuestData>& datas);
    /// Adds `amount` to every entry of that kind.
    void UpdateDailyQuest(DailyQuestType type, int32_t amount);
    /// Sets every entry of kind `COMPLETEDAILYQUEST` to the number of completed entries of the
    /// other kinds, claimed or not.
    void RecountCompleteDailyQuest();
    /// The first entry with that id, or nullptr.
    std::shared_ptr<DailyQuestCompleteData> GetDailyQuestCompleteData(int32_t id) const;
    /// The daily reset: every count to 0, then every claim open again; the list stays.
    void ResetDailyQuest();

    DROVIK_JSON_DECLARE(DailyQuestSaveData)  // members listed in features/dailyquest/DailyQuestJson.cpp
};

}  // namespace Drovik
