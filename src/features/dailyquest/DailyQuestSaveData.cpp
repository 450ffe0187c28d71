#include "features/dailyquest/DailyQuestSaveData.h"

namespace Drovik {

void DailyQuestSaveData::InitFirstTime(const std::vector<DailyQuestData>& datas) {
    if (!listQuestComplete.empty() && listQuestComplete.size() >= datas.size()) return;
    listQuestComplete.clear();
    for (const DailyQuestData& row : datas) {
        auto entry = std::make_shared<DailyQuestCompleteData>();
        entry->id = row.id;
        entry->type = row.questType;
        entry->progress = 0;
        entry->maxValue = row.questValue;
        entry->isClaimed = false;
        listQuestComplete.push_back(std::move(entry));
    }
}

void DailyQuestSaveData::UpdateDailyQuest(DailyQuestType type, int32_t amount) {
    for (const auto& entry : listQuestComplete)
        if (entry && entry->type == type) entry->progress += amount;
}

void DailyQuestSaveData::RecountCompleteDailyQuest() {
    int32_t completed = 0;
    for (const auto& entry : listQuestComplete)
        if (entry && entry->type != DailyQuestType::COMPLETEDAILYQUEST && entry->isCompleted()) ++completed;
    for (const auto& entry : listQuestComplete)
        if (entry && entry->type == DailyQuestType::COMPLETEDAILYQUEST) entry->progress = completed;
}

std::shared_ptr<DailyQuestCompleteData> DailyQuestSaveData::GetDailyQuestCompleteData(int32_t id) const {
    for (const auto& entry : listQuestComplete)
        if (entry && entry->id == id) return entry;
    return nullptr;
}

void DailyQuestSaveData::ResetDailyQuest() {
    for (const auto& entry : listQuestComplete)
        if (entry) entry->progress = 0;
    for (const auto& entry : listQuestComplete)
        if (entry) entry->isClaimed = false;
}

}  // namespace Drovik
