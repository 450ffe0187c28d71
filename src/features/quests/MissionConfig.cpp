/*
 * Finds quest rows by number; the returned pointer aims into datas.
 */
#include "features/quests/MissionConfig.h"

namespace Drovik {

const QuestData* MissionConfig::GetQuestData(int32_t id) const {
    for (const QuestData& row : datas)
        if (row.quest == id) return &row;
    return nullptr;
}

}  // namespace Drovik
