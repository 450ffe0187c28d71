/*
 * Runs the timed speed booster, resets daily counters when the date changes, and works out silver
 * and gear for time away. Its record is loaded at wake, then published in Pool and autosaved as
 * one shared object, so changes made in place are what a later save writes. The start step, Update
 * and the offline methods use that record unchecked, so the wake step must come first. Pause and
 * quit stamp the exit time and commit it at once.
 */
#include "state/DateTimeController.h"

#include <string>

#include "core/Controllers.h"
#include "core/IGameScreens.h"
#include "core/Pool.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "features/dailyquest/DailyQuestSaveData.h"
#include "features/dailyspin/DailySpinSaveData.h"
#include "features/provision/ProvisionController.h"
#include "features/provision/ProvisionSaveData.h"
#include "features/research/ResearchSaveData.h"
#include "features/shop/ShopController.h"
#include "features/shop/ShopSaveData.h"
#include "modes/Game.h"
#include "modes/TapDamgeSaveData.h"
#include "modes/WaveController.h"
#include "core/NumberHelper.h"
#include "services/ServicesController.h"
#include "state/BattleSaveData.h"
#include "state/DataController.h"
#include "state/GameResourcesController.h"
#include "state/PlayerBattleController.h"
#include "state/PlayerSecret.h"

namespace Drovik {

namespace {
constexpr const char* OWNER = "DateTimeController";
}

void DateTimeController::LocateController() { Controllers::Add<DateTimeController>(this); }

bool DateTimeController::IsActive() const { return node() && node()->activeSelf(); }

void DateTimeController::BehaviourAwake() {
    const std::string key(TIME_SECRET);
    DataController* data = Controllers::Get<DataController>();
    if (data) {
        // The type is written with its namespace because the member of the same name hides it
        // inside this class.
        DateTimeSaveData = data->LoadData<Drovik::DateTimeSaveData>(key);
    } else {
        engine::Log::Error("DateTimeController: no DataController; the day clock starts from its defaults");
        DateTimeSaveData = Pool::Get<Drovik::DateTimeSaveData>();
    }
    Pool::Set(DateTimeSaveData);
    // Without a DataController the record is not registered for autosave, but SaveTime still
    // writes it on pause and quit.
    if (data) data->SetAutoSaveObject(key, DateTimeSaveData);
}

// Applies the speed held in the record, so a booster that was running at the last save takes
// effect again.
void DateTimeController::BehaviourStart() { engine::Time::SetTimeScale(DateTimeSaveData->gameCurrentSpeed, OWNER); }

void DateTimeController::OnEventRaise(std::string_view /*gameEvent*/, EventParam /*param*/) {}

void DateTimeController::BehaviourPauseApp(bool isPause) {
    if (isPause) SaveTime();
}

void DateTimeController::BehaviourQuitApp() { SaveTime(); }

void DateTimeController::SaveTime() {
    // After a developer reset the store must stay empty; the world commits it once more on quit.
    if (Game()->isDebugReset) return;
    // Stamped before the services check, so the record in memory has the exit time even when
    // nothing can be written.
    DateTimeSaveData->timeQuitGame = Drovik::DateTimeSaveData::LocalNow();
    ServicesController* services = Services();
    if (!services) {
        engine::Log::Error("DateTimeController: no ServicesController; the exit time is not written");
        return;
    }
    services->DataSecure()->SetObject(std::string(TIME_SECRET), *DateTimeSaveData);
    services->SaveData();
}

void DateTimeController::StartX2Speed() {
    // Set, not added: starting again while a booster runs refills the time to BOOSTER_SECONDS
    // instead of stacking.
    DateTimeSaveData->timeRemainX2 = BOOSTER_SECONDS;
    DateTimeSaveData->isX2Speed = true;
    DateTimeSaveData->gameCurrentSpeed = BOOSTER_SPEED;
    engine::Time::SetTimeScale(BOOSTER_SPEED, OWNER);
}

void DateTimeController::Update() {
    UpdateBooster();
    if (DateTimeSaveData->IsNewDate()) DailyReset();
}

void DateTimeController::UpdateBooster() {
    Drovik::DateTimeSaveData& record = *DateTimeSaveData;
    if (!record.isX2Speed) return;
    // Unscaled time, so the time scale the booster sets does not change how long it lasts.
    record.timeRemainX2 -= engine::Time::unscaledDeltaTime();
    record.gameCurrentSpeed = BOOSTER_SPEED;
    if (record.timeRemainX2 > 0) return;
    record.isX2Speed = false;
    record.gameCurrentSpeed = 1;
    // A loss slow-down, a zoom or a tutorial stop set their own scale; only the booster's goes.
    if (engine::Time::timeScale() == BOOSTER_SPEED) engine::Time::SetTimeScale(1, OWNER);
}

// In memory only: the records reach the store with the next save.
void DateTimeController::DailyReset() {
    BattleData()->ResetKeyExpedition();
    ShopSaveData()->ResetAllSummon();
    BattleData()->ResetAdsMergeShip();
    Pool::Get<ResearchSaveData>()->ResetAdsSalvageDaily();
    Pool::Get<DailyQuestSaveData>()->ResetDailyQuest();
    DailySpinSaveData()->ResetSpin();
    PlayerData()->ResetDailyUpGemFleet();
    Screens()->RefreshDailyDots();
    if (ProvisionController* provisions = Controllers::Get<ProvisionController>()) provisions->CreateMarketItems();
    Pool::Get<ProvisionSaveData>()->isHaveFreeMoneyDaily = true;
    TapData()->dailyAdsSummon = 1;
    DateTimeSaveData->isLoseFirstTime = true;
    // Recorded after the resets above; Update decides by IsNewDate whether to come here.
    DateTimeSaveData->SaveNewDate();
}

BigInteger DateTimeController::GetGoldByTime(int32_t minute) {
    Drovik::WaveController* waves = Wave();
    if (!waves || !waves->waveData) {
        engine::Log::Warning("DateTimeController: no wave row; silver by time is 0");
        return 0;
    }
    BigInteger gold = NumberHelper::ToBigInt(waves->waveData->enemyGold);
    PlayerBattleController* player = PlayerBattle();
    // The bonus's whole part, as its text form reads back.
    const BigInteger income = player ? BigInteger(player->playerInfo->entityInfo->incomeBonus) : BigInteger(0);
    // Multiplies before dividing, because 120 / 100 alone would truncate to 1 and lose the bonus.
    // With gold 10, income 20 and 2 minutes, this gives 10 * 120 / 100 = 12, and the return gives
    // 12 * 15 * 5 * 2 = 1800. The fraction is dropped before the time factors: gold 1 with income
    // 50 stays 1, so one minute gives 75.
    gold = gold * (100 + income) / 100;
    return gold * 15 * 5 * minute;
}

BigInteger DateTimeController::GetGoldOffline() {
    // Time away is taken in minutes, as GetGoldByTime expects. The resources controller then has
    // the last word on the amount; without one, the plain sum is returned.
    const BigInteger gold = GetGoldByTime(DateTimeSaveData->GetTimeOffline());
    GameResourcesController* resources = GameResources();
    return resources ? resources->GetOfflineSilver(gold) : gold;
}

std::vector<ItemSummonData> DateTimeController::GetItemOffline() {
    Drovik::ShopController* shop = ShopController();
    if (!shop) return {};
    // Uses the same minutes away as the silver, divided by MINUTES_PER_OFFLINE_GEAR, so the shop
    // is asked for more the longer the absence. With no shop the list is empty.
    return shop->GetRandomGear(DateTimeSaveData->GetTimeOffline() / MINUTES_PER_OFFLINE_GEAR);
}

}  // namespace Drovik
