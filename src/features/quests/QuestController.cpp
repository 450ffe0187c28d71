#include "features/quests/QuestController.h"

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "features/quests/MissionConfig.h"
#include "features/shop/ShopSaveData.h"
#include "state/BattleSaveData.h"
#include "state/GameConfig.h"
#include "state/PlayerSecret.h"

namespace Drovik {

void QuestController::BehaviourStart() {
    const auto config = Config();
    m_Table = config && config->dataConfig ? config->dataConfig->missionConfig : nullptr;
    currentQuest = m_Table ? m_Table->GetQuestData(PlayerData()->questId) : nullptr;
    if (!currentQuest) return;
    EventController::RaiseEvent(EventName::GAMEPLAY_TUTORIAL_START, EventParam(this, currentQuest->quest));
    UpdateProgressQuest(currentQuest->type);
}

void QuestController::OnEventRaise(std::string_view gameEvent, EventParam param) {
    if (gameEvent != EventName::GAMEPLAY_UPDATE_QUEST || !currentQuest) return;
    MissionType type{};
    if (!param.p0.TryGet(type) || type != currentQuest->type) return;
    // One defeat per event, whatever the event carries.
    if (type == MissionType::DEFEAT) PlayerData()->questProgress += 1;
    UpdateProgressQuest(type);
}

void QuestController::UpdateProgressQuest(MissionType type) {
    EventController::RaiseEvent(EventName::GAMEPLAY_TUTORIAL_UPDATE, EventParam(this, false));
    UpdateProgressQuest(GetProgress(type));
}

void QuestController::UpdateProgressQuest(int32_t progress) { m_Progress = progress; }

int32_t QuestController::GetProgress(MissionType type) const {
    switch (type) {
        case MissionType::DEFEAT: return PlayerData()->questProgress;
        case MissionType::CLEAR: return PlayerData()->level - 1;
        case MissionType::ENHANCEATK: return Pool::Get<BattleSaveData>()->shipUpgradeAtkCount - 1;
        case MissionType::ENHANCEHP: return Pool::Get<BattleSaveData>()->shipUpgradeHpCount - 1;
        case MissionType::BUY: return Pool::Get<BattleSaveData>()->buyShipCount - 1;
        case MissionType::MERGE: return Pool::Get<BattleSaveData>()->mergeShipCount - 1;
        case MissionType::GEAR: return ShopSaveData()->gearSummonCount;
        case MissionType::AIRCRAFT: return ShopSaveData()->aircraftSummonCount;
        case MissionType::BOSSFIGHT: return Pool::Get<BattleSaveData>()->expeditionSave.bossLevel - 1;
        case MissionType::CRYSTALHUNT: return Pool::Get<BattleSaveData>()->expeditionSave.crystalLevel - 1;
    }
    return 0;
}

}  // namespace Drovik
