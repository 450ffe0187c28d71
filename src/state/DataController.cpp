/*
 * Loads the player record at wake and later writes it, with the autosaved records, through the
 * services' store. An event only raises a flag that LateUpdate turns into a save, while pause and
 * quit call SaveData directly.
 */
#include "state/DataController.h"

#include "core/EventController.h"
#include "core/EventName.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "modes/Game.h"
#include "state/GameConfig.h"
#include "state/PlayerSecret.h"

namespace Drovik {

DataController::DataController(std::shared_ptr<GameConfig> gameConfig) : m_GameConfig(std::move(gameConfig)) {}

bool DataController::IsActive() const { return node() && node()->activeSelf(); }

// The configuration is published before CreatePool and the player record load, so both run with it
// already in Pool.
void DataController::BehaviourAwake() {
    Pool::Set(m_GameConfig);
    if (m_GameConfig) m_GameConfig->CreatePool();
    LoadData();
}

void DataController::LoadData() {
    m_PlayerSecret = LoadData<PlayerSecret>(PLAYER_DATA_KEY);
    Pool::Set(m_PlayerSecret);
    // Counted in memory; the new number reaches the store with the next completed save.
    m_PlayerSecret->session += 1;
    m_PlayerSecret->lastVersion = world().application().version;
    engine::Log::Info("Application.version " + m_PlayerSecret->lastVersion);
}

void DataController::BehaviourStart() { EventController::RaiseEvent(EventName::NONE); }

void DataController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent == EventName::SAVE_DATA) m_IsNeedSaveData = true;
}

void DataController::LateUpdate() {
    if (m_IsNeedSaveData) SaveData();
}

void DataController::BehaviourPauseApp(bool isPause) {
    if (isPause) SaveData();
}

void DataController::BehaviourQuitApp() { SaveData(); }

void DataController::SaveData() {
    // Cleared before the early returns, so a skipped save is not tried again each frame; it takes
    // a new request, a pause or a quit.
    m_IsNeedSaveData = false;
    // Set right before the developer tools wipe the save and quit: writing now would put the
    // old records back.
    if (Game()->isDebugReset) return;
    ServicesController* services = Services();
    if (!services) {
        engine::Log::Error("DataController: no ServicesController registered; nothing saved");
        return;
    }
    auto store = services->DataSecure();
    std::shared_ptr<PlayerSecret> player = PlayerData();
    // Called before SetObject so that whatever it updates in the record is part of this write.
    player->SaveLastPlayTime();
    store->SetObject(PLAYER_DATA_KEY, *player);
    for (const auto& [key, write] : m_DictAutoSave) write(*store, key);
    services->SaveData();
}

}  // namespace Drovik
