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

    /// Completes the saved list from the table by id: in row order, a saved entry keeps its
    /// count, claim and target, a row without one joins at 0; entries whose row is gone stay
    /// at the end, hidden. A longer table never costs the day's counts or claims.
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
    /// Marks the entry claimed when it is completed and not yet claimed; otherwise says why in
    /// the log and changes nothing. The reward is paid only on true.
    bool ClaimDailyQuest(int32_t id);
    /// A shown entry is completed and not claimed.
    bool isHaveNotiComplete() const;

    DROVIK_JSON_DECLARE(DailyQuestSaveData)  // members listed in features/dailyquest/DailyQuestJson.cpp
};

}  // namespace Drovik
