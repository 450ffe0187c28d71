/*
 * Feeds raised quest events into the saved quest list. At awake the record is loaded and its list
 * completed from the quest table; from then on an event adds its amount, the completed-quest count
 * is redone and the screens refresh. Without a loaded record, events are dropped.
 */
#include "features/dailyquest/DailyQuestController.h"

#include "core/EventName.h"
#include "core/IGameScreens.h"
#include "engine/Log.h"
#include "features/FeatureRecord.h"
#include "features/dailyquest/DailyQuestConfig.h"
#include "state/GameConfig.h"

namespace Drovik {

std::shared_ptr<DailyQuestConfig> DailyQuestController::Table() const {
    const auto config = Config();
    return config && config->dataConfig ? config->dataConfig->dailyQuestConfig : nullptr;
}

void DailyQuestController::BehaviourAwake() {
    const auto table = Table();
    if (!table) engine::Log::Error("DailyQuestController: no daily quest table; the quest list stays as saved");
    dailyQuestData = FeatureRecord::Load<DailyQuestSaveData>(DAILY_QUEST_SAVE_DATA, [&](DailyQuestSaveData& r) {
        if (table) r.InitFirstTime(table->datas);
    });
}

void DailyQuestController::OnEventRaise(std::string_view gameEvent, EventParam param) {
    if (gameEvent != EventName::DAILY_QUEST_UPDATE || !dailyQuestData) return;
    DailyQuestType type{};
    // Tested rather than defaulted: type{} is 0, which is DEFEAT, so a missing kind would count as
    // a defeat.
    if (!param.p0.TryGet(type)) {
        engine::Log::Warning("DAILY_QUEST_UPDATE without a daily quest kind; ignored");
        return;
    }
    dailyQuestData->UpdateDailyQuest(type, param.p1.GetInt());
    // Must follow the update, so that a quest completed by this amount is counted in the same
    // event.
    dailyQuestData->RecountCompleteDailyQuest();
    // Also for a kind no entry counts: the refresh is the same.
    Screens()->RefreshDailyQuests();
}

}  // namespace Drovik
