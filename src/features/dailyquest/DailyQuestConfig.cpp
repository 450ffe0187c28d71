/*
 * Scans the quest rows in order and returns a pointer into the table's own storage.
 */
#include "features/dailyquest/DailyQuestConfig.h"

namespace Drovik {

const DailyQuestData* DailyQuestConfig::GetDailyQuestData(int32_t id) const {
    for (const DailyQuestData& row : datas)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace Drovik
