/*
 * Drives a level from start to finish by reacting to named events. OnEventRaise looks the name up
 * in a table and calls one handler, which passes the work on to the battle group, the wave
 * controller, the save records or analytics. A new game runs through HandleNewGame, OnNewGame and
 * PushPlayLevelEvent; a win or loss runs through EndLevel to OnGameOver. Apart from events,
 * BehaviourUpdate ages the blessings once per frame. Groups and services are looked up at each use
 * and may be absent, in which case their step is skipped.
 */
#include "modes/GameController.h"

#include <algorithm>
#include <string>

#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/NumberHelper.h"
#include "core/Pool.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "features/accessories/AccessoriesController.h"
#include "features/quests/MissionType.h"
#include "modes/Game.h"
#include "modes/GamePlayGroup.h"
#include "modes/WaveController.h"
#include "services/ServicesController.h"
#include "services/events/GameOver.h"
#include "services/events/PlayLevel.h"
#include "services/events/PlayLevelFirstTime.h"
#include "state/BattleSaveData.h"
#include "state/BlessingActiveData.h"
#include "state/DateTimeSaveData.h"
#include "state/PlayerSecret.h"
#include "ui/UIGroup.h"

namespace Drovik {

namespace {
constexpr int32_t EQUIP_WEAPON = 1;
constexpr int32_t EQUIP_ARMOUR = 0;
// The price an "UPGRADE_CHANGE" names in its first slot.
constexpr int32_t UPGRADE_BUY_SHIP = 1;
constexpr int32_t UPGRADE_MERGE_SHIP = 2;
constexpr int32_t UPGRADE_ATK_SHIP = 3;
constexpr int32_t UPGRADE_HP_SHIP = 4;
constexpr int32_t REVIEW_LEVEL = 9;
// Takes the value as 64-bit so that a large advertisement count is compared whole instead of being
// cut down to a listed number.
bool Holds(const std::vector<int32_t>& list, int64_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// Levels 1 to 9, then 10, 20, ... 90, 100, 200, ...: a leading digit and only zeros after it.
bool IsRoundLevel(int32_t level) {
    if (level <= 0) return false;
    // Power grows to the place value of the leading digit: 300 gives 100 and remainder 0, so it is
    // round, while 120 gives 100 and remainder 20. Dividing the level, rather than multiplying
    // power in the test, keeps power from overflowing near the top of the range.
    int32_t power = 1;
    while (level / power >= 10) power *= 10;
    return level % power == 0;
}

// Without a services controller the event is dropped, so callers need no check of their own.
void Push(const std::string& name, float value = 1, const AnalyticEvent::Params& params = {}) {
    if (ServicesController* services = _BaseBehaviour::Services()) services->PushEvent(name, value, params);
}

void SetScreen(ScreenUI* screen) {
    if (GamePlayGroup* group = _BaseBehaviour::GamePlay()) group->SetGameState(screen);
}

/// The UI root's screen of class T, or nullptr without a root.
template <class T>
ScreenUI* UiScreen(T* (UIGroup::*screen)() const) {
    // The screen is named by a getter of the UI root, which lets the null check on the root live
    // here once.
    UIGroup* ui = Pool::Get<UIGroup>();
    return ui ? (ui->*screen)() : nullptr;
}

void RaiseUpStats() { EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS); }
}  // namespace

void GameController::LocateController() { Controllers::Add<GameController>(this); }

void GameController::BehaviourAwake() {
    engine::Input::SetMultiTouchEnabled(false);
    engine::Screen::Current().sleepTimeout = engine::Screen::NEVER_SLEEP;
}

void GameController::BehaviourStart() {
    // Without services or their config the four lists stay empty: no advertisement count gets its
    // own event, and only round levels get a "play_level_" one.
    if (ServicesController* services = Services(); services && services->config) {
        const ServicesConfig& config = *services->config;
        m_ListLevelAdjust = config.GetListPlayLevel();
        m_ListLevelFirstTimeAdjust = config.GetListPlayLevelFirstTime();
        ListEventInterAdjust = config.GetListInter();
        ListEventRewardAdjust = config.GetListReward();
    }
    // Raised after the lists are filled, because starting the first level already consults them in
    // PushPlayLevelEvent.
    EventController::RaiseEvent(EventName::GAMEPLAY_NEW_GAME);
}

void GameController::OnEventRaise(std::string_view gameEvent, EventParam param) {
    using Handler = void (GameController::*)(const EventParam&);
    struct Route {
        std::string_view event;
        Handler handle;
    };
    // An event must have a row here to reach a handler. Names are compared by their text, the
    // first match ends the search, and an unlisted event is ignored.
    static constexpr Route ROUTES[] = {
        {EventName::GAMEPLAY_NEW_GAME, &GameController::HandleNewGame},
        {EventName::GAMEPLAY_LEVEL_WIN, &GameController::HandleLevelWin},
        {EventName::GAMEPLAY_LEVEL_LOSE, &GameController::HandleLevelLose},
        {EventName::GAMEPLAY_CHECKLOSE, &GameController::HandleCheckLose},
        {EventName::GAMEPLAY_LEVEL_SKIP, &GameController::HandleLevelSkip},
        {EventName::WAVE_START, &GameController::HandleWaveStart},
        {EventName::EQUIP_SHIP, &GameController::HandleEquipShip},
        {EventName::EQUIP_GEAR, &GameController::HandleEquipGear},
        {EventName::EQUIP_AIRCRAFT, &GameController::HandleEquipAircraft},
        {EventName::UNEQUIP_AIRCRAFT, &GameController::HandleUnequipAircraft},
        {EventName::UPGRADE_CHANGE, &GameController::HandleUpgradeChange},
        {EventName::SERVICE_PUSH_SHOW_INTER, &GameController::HandleShowInter},
        {EventName::SERVICE_PUSH_SHOW_REWARD, &GameController::HandleShowReward},
    };
    for (const Route& route : ROUTES)
        if (route.event == gameEvent) return (this->*route.handle)(param);
}

void GameController::HandleNewGame(const EventParam& /*param*/) {
    SetScreen(UiScreen(&UIGroup::ScreenInGame));
    Game()->isGameOver = false;
    if (Drovik::WaveController* waves = Wave()) {
        // The old wave state is cleared before the controller begins its new game, and both come
        // before OnNewGame hands the level number to the battle group.
        waves->ResetWave();
        waves->OnNewGame();
    }
    OnNewGame();
    // Asked on each new game at this level, so a replay of it asks again.
    if (PlayerData()->level == REVIEW_LEVEL)
        if (ServicesController* services = Services()) services->RateUs();
}

void GameController::HandleLevelWin(const EventParam& /*param*/) { EndLevel(UiScreen(&UIGroup::ScreenLevelWin)); }

void GameController::HandleLevelLose(const EventParam& /*param*/) {
    // Ends the slow motion of the loss.
    engine::Time::SetTimeScale(TimeData()->gameCurrentSpeed, "GameController");
    EndLevel(UiScreen(&UIGroup::ScreenLevelLose));
}

void GameController::EndLevel(ScreenUI* screen) {
    SetScreen(screen);
    if (Drovik::WaveController* waves = Wave()) waves->ResetWave();
    OnGameOver();
}

void GameController::HandleCheckLose(const EventParam& /*param*/) {
    if (GamePlayGroup* group = GamePlay()) group->CheckLose();
}

void GameController::HandleLevelSkip(const EventParam& /*param*/) {
    if (GamePlayGroup* group = GamePlay()) group->SetFinishPlay();
}

void GameController::HandleWaveStart(const EventParam& param) {
    if (Drovik::WaveController* waves = Wave()) waves->CreateWaveExpedition(param.p0.GetInt(-1), -1);
}

void GameController::HandleEquipShip(const EventParam& /*param*/) {
    if (GamePlayGroup* group = GamePlay()) group->LoadPlayerShipData();
}

void GameController::HandleEquipGear(const EventParam& param) {
    auto battle = BattleData();
    // The fallback is -1 because 0 already means armour. A kind other than 0 or 1 leaves the
    // equipment alone but still raises the stats event.
    const int32_t kind = param.p0.GetInt(-1);
    if (kind == EQUIP_WEAPON) battle->equippedItem.weaponId = param.p1.GetInt();
    else if (kind == EQUIP_ARMOUR) battle->equippedItem.armorId = param.p1.GetInt();
    RaiseUpStats();
}

void GameController::HandleEquipAircraft(const EventParam& param) {
    // The battle record changes first, so the reloads that follow and the stats event come after
    // the new aircraft is in place.
    BattleData()->EquipAircraft(param.p0.GetInt(), param.p1.GetInt());
    if (GamePlayGroup* group = GamePlay()) group->ReloadAircaftsEquipped();
    if (Drovik::AccessoriesController* accessories = AccessoriesController()) accessories->ReloadAccessoriesEffect();
    RaiseUpStats();
}

void GameController::HandleUnequipAircraft(const EventParam& param) {
    if (GamePlayGroup* group = GamePlay()) {
        // Unlike equipping, the removal goes through the battle group, so without one nothing is
        // taken off, though the accessories reload and the stats event still happen.
        group->UnequipAircaft(param.p0.GetInt());
        group->ReloadAircaftsEquipped();
    }
    if (Drovik::AccessoriesController* accessories = AccessoriesController()) accessories->ReloadAccessoriesEffect();
    RaiseUpStats();
}

void GameController::HandleUpgradeChange(const EventParam& param) {
    GamePlayGroup* group = GamePlay();
    if (!group) return;
    switch (param.p0.GetInt()) {
        case UPGRADE_BUY_SHIP: group->UpdateBuyShipCost(); break;
        case UPGRADE_MERGE_SHIP: group->UpdateMergeShipCost(); break;
        case UPGRADE_ATK_SHIP: group->UpdateAtkShipCost(); break;
        case UPGRADE_HP_SHIP: group->UpdateHpShipCost(); break;
        default: break;
    }
}

void GameController::HandleShowInter(const EventParam& param) {
    const int64_t count = param.p0.GetLong();
    // A count of 5 is sent as "inter_5" if 5 is on the list; other counts send nothing from here.
    if (Holds(ListEventInterAdjust, count)) Push("inter_" + std::to_string(count));
}

void GameController::HandleShowReward(const EventParam& param) {
    const int64_t count = param.p0.GetLong();
    if (Holds(ListEventRewardAdjust, count)) Push("reward_" + std::to_string(count));
}

void GameController::OnNewGame() {
    Game()->SetTimeStartLevel();
    PushPlayLevelEvent();
    if (GamePlayGroup* group = GamePlay()) group->SetNewLevel(PlayerData()->level);
}

void GameController::PushPlayLevelEvent() {
    auto player = PlayerData();
    const int32_t level = player->level;
    // Counts starts of the same level. With level 7 stored and a count of 3, another start of 7
    // makes it 4, while a start of 8 enters the branch below, stores 8 and sets the count back to
    // 1.
    player->countPlayLevel += 1;
    player->levelTracking = level;
    const std::string levelText = std::to_string(level);
    if (level != player->levelFirstTime) {
        player->levelFirstTime = level;
        player->countPlayLevel = 1;
        player->sessionStartLevel = player->session;
        if (ServicesController* services = Services()) services->PushEvent(PlayLevelFirstTime());
        if (Holds(m_ListLevelFirstTimeAdjust, level)) Push("play_level_first_time_" + levelText);
        if (ServicesController* services = Services()) services->SetUserProperty("Level", levelText);
    }
    if (ServicesController* services = Services()) services->PushEvent(PlayLevel());
    // The two conditions share one push, so a level that is both round and listed is sent once.
    // Level 20 is sent without being listed, 25 only when it is.
    if (IsRoundLevel(level) || Holds(m_ListLevelAdjust, level)) Push("play_level_" + levelText);
    // Saved last, so the counters changed above are part of the save.
    EventController::RaiseEvent(EventName::SAVE_DATA);
}

void GameController::OnGameOver() {
    auto game = Game();
    game->SetTimeEndLevel();
    GamePlayGroup* group = GamePlay();
    // The result is read before the level counter moves; a missing battle group counts as no win.
    const bool isWin = group && group->IsWin();
    auto player = PlayerData();
    if (isWin) {
        player->AddLevel();
        EventController::RaiseEvent(EventName::GAMEPLAY_UPDATE_QUEST, EventParam(nullptr, MissionType::CLEAR));
    }
    // Comes after the level and quest steps so that a win is saved with both. A loss is saved too.
    EventController::RaiseEvent(EventName::SAVE_DATA);
    if (ServicesController* services = Services()) services->PushEvent(GameOver());
}

void GameController::BehaviourUpdate(float /*deltaTime*/) {
    if (engine::Input::GetMouseButtonDown(0))
        if (UIGroup* ui = Pool::Get<UIGroup>()) ui->HideHandSuggest();
    auto battle = BattleData();
    // Copies: resetting a blessing may replace its entry. Moved out while in use, so a nested
    // call has its own.
    auto blessings = std::move(m_blessings);
    // The copied pairs share ownership of the blessing objects, so one stays alive through the
    // loops even if its entry is replaced.
    blessings.assign(battle->dictActiveBlessing.begin(), battle->dictActiveBlessing.end());
    if (battle->isAutoReinforcement) {
        for (const auto& [type, active] : blessings) {
            if (!active || active->isActive) continue;
            active->isActive = true;
            battle->UpBlessing(type);
            RaiseUpStats();
        }
    }
    // Unscaled time keeps slow motion or a faster battle speed from stretching or shortening a
    // blessing.
    const float realDelta = engine::Time::unscaledDeltaTime();
    for (const auto& [type, active] : blessings) {
        if (!active || !active->isActive) continue;
        active->timeRemain -= realDelta;
        // With 0.01 s left and a 0.016 s frame the remainder is -0.006, so the blessing ends in
        // this frame.
        if (active->timeRemain <= 0) {
            battle->ResetBlessingActiveData(type);
            RaiseUpStats();
        }
    }
    // Clearing releases the blessing objects but keeps the vector's storage, which then goes back
    // to the member for the next frame.
    blessings.clear();
    m_blessings = std::move(blessings);
}

}  // namespace Drovik
