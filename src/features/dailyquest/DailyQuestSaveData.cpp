/*
 * Keeps the day's quest counts and claims. InitFirstTime lines the saved entries up with the
 * table; UpdateDailyQuest and then RecountCompleteDailyQuest move the counts, ClaimDailyQuest
 * closes finished entries, and ResetDailyQuest opens them for a new day. Null entries in the list
 * are skipped throughout.
 */
#include "features/dailyquest/DailyQuestSaveData.h"

#include <string>

#include "engine/Log.h"

namespace Drovik {

void DailyQuestSaveData::InitFirstTime(const std::vector<DailyQuestData>& datas) {
    std::vector<std::shared_ptr<DailyQuestCompleteData>> list;
    list.reserve(datas.size() + listQuestComplete.size());
    // Marks the saved entries already used, so two rows with the same id can't share one entry and
    // the leftovers can be told apart afterwards.
    std::vector<bool> taken(listQuestComplete.size(), false);
    for (const DailyQuestData& row : datas) {
        std::shared_ptr<DailyQuestCompleteData> entry;
        for (size_t i = 0; i < listQuestComplete.size() && !entry; ++i)
            if (!taken[i] && listQuestComplete[i] && listQuestComplete[i]->id == row.id) {
                taken[i] = true;
                // The same object moves on, so its type and maxValue stay as saved even when the
                // row has changed.
                entry = listQuestComplete[i];
            }
        if (!entry) {
            entry = std::make_shared<DailyQuestCompleteData>();
            entry->id = row.id;
            entry->type = row.questType;
            entry->progress = 0;
            entry->maxValue = row.questValue;
            entry->isClaimed = false;
        }
        entry->inTable = true;
        list.push_back(std::move(entry));
    }
    for (size_t i = 0; i < listQuestComplete.size(); ++i)
        if (!taken[i] && listQuestComplete[i]) {
            listQuestComplete[i]->inTable = false;
            list.push_back(listQuestComplete[i]);
        }
    listQuestComplete = std::move(list);
}

void DailyQuestSaveData::UpdateDailyQuest(DailyQuestType type, int32_t amount) {
    for (const auto& entry : listQuestComplete)
        if (entry && entry->type == type) entry->progress += amount;
}

void DailyQuestSaveData::RecountCompleteDailyQuest() {
    // Counted in a pass of its own before anything is written, so list order doesn't matter. The
    // total is assigned, not added: with three other quests complete, progress is 3 however often
    // this runs.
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

bool DailyQuestSaveData::ClaimDailyQuest(int32_t id) {
    const auto entry = GetDailyQuestCompleteData(id);
    // The null test comes first because the later ones dereference entry.
    const char* refusal = !entry                ? "no such daily quest"
                          : entry->isClaimed    ? "already claimed today"
                          : !entry->isCompleted() ? "not completed"
                                                : nullptr;
    if (refusal) {
        engine::Log::Warning("DailyQuestSaveData: claim of daily quest " + std::to_string(id) + " refused: " + refusal);
        return false;
    }
    entry->isClaimed = true;
    return true;
}

bool DailyQuestSaveData::isHaveNotiComplete() const {
    // An entry whose row is gone can't raise the notice, as it is never shown and the player
    // couldn't act on it.
    for (const auto& entry : listQuestComplete)
        if (entry && entry->inTable && entry->isCompleted() && !entry->isClaimed) return true;
    return false;
}

}  // namespace Drovik
