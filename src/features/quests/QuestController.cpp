/*
 * Moves the player along the quest chain and measures the current quest from the saved records.
 * BehaviourStart resumes the saved quest; after that, update events lead through OnEventRaise to
 * UpdateProgressQuest, which shows the progress and tells the tutorial when the target is met.
 * ClaimQuest pays, advances the saved number and calls SetupNewQuest, which takes the next row.
 * The quest number and defeat count live in the player record, while currentQuest is only a
 * pointer into the table.
 */
#include "features/quests/QuestController.h"

#include <limits>

#include "core/BigInteger.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/IGameScreens.h"
#include "core/Pool.h"
#include "engine/Log.h"
#include "features/quests/MissionConfig.h"
#include "features/shop/ShopSaveData.h"
#include "state/BattleSaveData.h"
#include "state/GameConfig.h"
#include "state/PlayerBattleController.h"
#include "state/PlayerSecret.h"
#include "tools/TutorialController.h"

namespace Drovik {

void QuestController::TakeQuest() {
    const auto config = Config();
    // Stored before the lookup below, because currentQuest points into this table and m_Table
    // keeps it alive.
    m_Table = config && config->dataConfig ? config->dataConfig->missionConfig : nullptr;
    // Quests count from 1; a damaged number below it would read as a finished chain and open
    // every gated tab, so it starts the chain again instead.
    if (PlayerData()->questId < 1) {
        engine::Log::Warning("QuestController: saved quest " + std::to_string(PlayerData()->questId) +
                             " is below the first; starting at quest 1");
        PlayerData()->questId = 1;
        PlayerData()->questProgress = 0;
    }
    currentQuest = m_Table ? m_Table->GetQuestData(PlayerData()->questId) : nullptr;
    // Called with nullptr too, when no row has the saved number.
    Screens()->SetupQuest(currentQuest);
}

void QuestController::BehaviourStart() {
    TakeQuest();
    if (!currentQuest) return;
    // Raised before the measuring, which may tell the tutorial at once that the quest is complete.
    EventController::RaiseEvent(EventName::GAMEPLAY_TUTORIAL_START, EventParam(this, currentQuest->quest));
    UpdateProgressQuest(currentQuest->type);
    Screens()->UpdateLockMenu();
    if (PlayerBattleController* player = PlayerBattle()) player->CheckUnlockAircraft();
}

void QuestController::SetupNewQuest() {
    // Only defeats are counted per quest, so this is the one count to reset.
    PlayerData()->questProgress = 0;
    TakeQuest();
    if (!currentQuest) {
        m_Progress = 0;
        return;
    }
    EventController::RaiseEvent(EventName::GAMEPLAY_TUTORIAL_START, EventParam(this, currentQuest->quest));
    UpdateProgressQuest(currentQuest->type);
    if (PlayerBattleController* player = PlayerBattle()) player->CheckUnlockAircraft();
    Screens()->UpdateLockMenu();
    Screens()->UpdateReinforcement();
}

bool QuestController::ClaimQuest(engine::Vector3 from) {
    if (!IsCurrentQuestComplete()) {
        engine::Log::Warning("QuestController: no complete quest to claim; nothing paid");
        return false;
    }
    // Copied before the event is raised, so the payment does not depend on currentQuest still
    // pointing at this row.
    const RewardType rewardType = currentQuest->rewardType;
    const int32_t rewardAmount = currentQuest->rewardAmount;
    EventController::RaiseEvent(EventName::CLAIM_QUEST);
    Screens()->RewardCollect(rewardType, BigInteger(rewardAmount), from, nullptr);
    // Must come before SetupNewQuest, which looks up its row by this number.
    PlayerData()->questId += 1;
    SetupNewQuest();
    EventController::RaiseEvent(EventName::SOUND_GEM);
    // Measured here rather than through "GamePlay.UPDATE_QUEST": as an event it would count a
    // defeat that never happened.
    if (currentQuest) UpdateProgressQuest(currentQuest->type);
    return true;
}

void QuestController::OnEventRaise(std::string_view gameEvent, EventParam param) {
    if (gameEvent != EventName::GAMEPLAY_UPDATE_QUEST || !currentQuest) return;
    MissionType type{};
    // An event without a readable kind, or with another kind than the current quest's, is ignored.
    if (!param.p0.TryGet(type) || type != currentQuest->type) return;
    // One defeat per event, whatever the event carries.
    if (type == MissionType::DEFEAT) PlayerData()->questProgress += 1;
    UpdateProgressQuest(type);
}

void QuestController::UpdateProgressQuest(MissionType type) {
    EventController::RaiseEvent(EventName::GAMEPLAY_TUTORIAL_UPDATE, EventParam(this, false));
    UpdateProgressQuest(GetProgress(type));
}

void QuestController::UpdateProgressQuest(int32_t progress) {
    m_Progress = progress;
    Screens()->UpdateProgressQuest(progress);
    // Reaching the target is enough: with value 10, a progress of 10 completes and 9 does not.
    if (!currentQuest || progress < currentQuest->value) return;
    if (Drovik::TutorialController* tutorial = TutorialController()) tutorial->CompleteQuest();
}

bool QuestController::IsCurrentQuestComplete() const {
    // Measures again instead of using m_Progress, which may be older than the records.
    return currentQuest && GetProgress(currentQuest->type) >= currentQuest->value;
}

int32_t QuestController::CurrentQuestNumber() const {
    // The largest number passes any "quest below gate" test, so a finished chain leaves the gated
    // features open.
    return currentQuest ? currentQuest->quest : std::numeric_limits<int32_t>::max();
}

int32_t QuestController::GetProgress(MissionType type) const {
    switch (type) {
        case MissionType::DEFEAT: return PlayerData()->questProgress;
        case MissionType::CLEAR: return PlayerData()->level - 1;
        // The count starts at 1, so 5 means four upgrades. It is not reset between quests, so a
        // new quest can be complete as soon as it is set up.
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
