#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Controllers.h"
#include "core/IController.h"
#include "core/IDataService.h"
#include "core/IEventAwake.h"
#include "core/IEventListener.h"
#include "core/IEventPauseApp.h"
#include "core/IEventQuitApp.h"
#include "core/IEventStart.h"
#include "core/OrderedMap.h"
#include "core/Pool.h"
#include "core/_BaseBehaviour.h"
#include "engine/Log.h"
#include "services/ServicesController.h"
#include "state/RecordRanges.h"

namespace Drovik {

class GameConfig;
class PlayerSecret;

/// Persistence of the running game. Its wake step publishes the configuration registry and
/// loads the player record; every other owner loads its record through `LoadData<T>` and
/// registers it with `SetAutoSaveObject`. A save writes "PlayerData", then every registered
/// record in the order its key was first added, then the services' records, and commits them
/// together in one store transaction, so a crash before the commit leaves the previous save
/// whole. Saves run at the late-frame callback after "SAVE_DATA" (once however often it was
/// raised), when the application pauses, and when it quits.
///
/// Scene order: its wake step must run before every member whose wake step reads the
/// configuration or the player record (core/SceneOrder.h).
class DataController : public _BaseBehaviour,
                       public IController,
                       public IEventListener,
                       public IEventAwake,
                       public IEventStart,
                       public IEventPauseApp,
                       public IEventQuitApp {
public:
    static constexpr const char* PLAYER_DATA_KEY = "PlayerData";

    /// `gameConfig`: the root configuration asset the scene gives it.
    explicit DataController(std::shared_ptr<GameConfig> gameConfig = nullptr);

    /// The record stored under `saveDataKey`, range-checked when the record has its checks
    /// (state/RecordRanges.h), or, when nothing readable is stored, the default record
    /// `Pool::Get<T>()` holds (created there if missing). Neither publishes nor registers
    /// the answer. Needs the services hub registered, not woken.
    template <class T>
    std::shared_ptr<T> LoadData(const std::string& saveDataKey);
    /// Adds the record to the autosave set, or replaces the record of a key already in it
    /// (which keeps its place). The set holds the record for the whole run.
    template <class T>
    void SetAutoSaveObject(const std::string& saveDataKey, std::shared_ptr<T> obj);
    /// Writes everything now, unless the flag record's `isDebugReset` is set (then nothing).
    void SaveData();
    /// Loads the player record, publishes it and counts the session.
    void LoadData();

    void LocateController() override { Controllers::Add<DataController>(this); }
    bool IsActive() const override;
    void BehaviourAwake() override;
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    void BehaviourPauseApp(bool isPause) override;
    void BehaviourQuitApp() override;

    /// Whether a save waits for the next late-frame callback.
    bool isNeedSaveData() const { return m_IsNeedSaveData; }

private:
    void LateUpdate() override;

    using Writer = std::function<void(_DrovikModules::IDataService& store, const std::string& key)>;

    std::shared_ptr<GameConfig> m_GameConfig;
    std::shared_ptr<PlayerSecret> m_PlayerSecret;
    bool m_IsNeedSaveData = false;
    // Storage key to the writer of its record, in the order keys were first added.
    OrderedMap<std::string, Writer> m_DictAutoSave;
};

template <class T>
std::shared_ptr<T> DataController::LoadData(const std::string& saveDataKey) {
    std::shared_ptr<T> fallback = Pool::Get<T>();
    ServicesController* services = Services();
    if (!services) {
        engine::Log::Error("DataController: no ServicesController registered; \"" + saveDataKey +
                           "\" starts from its defaults");
        return fallback;
    }
    std::shared_ptr<T> record = services->ReadRecord<T>(saveDataKey, fallback);
    if constexpr (requires(T& r, const GameConfig* c, const std::string& k) { RecordRanges::Check(r, c, k); })
        if (record != fallback) RecordRanges::Check(*record, m_GameConfig.get(), saveDataKey);
    return record;
}

template <class T>
void DataController::SetAutoSaveObject(const std::string& saveDataKey, std::shared_ptr<T> obj) {
    if (!obj) {
        engine::Log::Error("DataController: no record to autosave under \"" + saveDataKey + "\"");
        return;
    }
    m_DictAutoSave.insert_or_assign(saveDataKey, Writer([obj = std::move(obj)](_DrovikModules::IDataService& store,
                                                                              const std::string& key) {
                                        store.SetObject(key, *obj);
                                    }));
}

}  // namespace Drovik
