#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "core/BigInteger.h"
#include "core/IController.h"
#include "core/IEventAwake.h"
#include "core/IEventListener.h"
#include "core/IEventPauseApp.h"
#include "core/IEventQuitApp.h"
#include "core/IEventStart.h"
#include "core/_BaseBehaviour.h"
#include "features/shop/ItemSummonData.h"
#include "state/DateTimeSaveData.h"

namespace Drovik {

/// The game's calendar: on the first frame of a new local day it runs every daily reset, it
/// counts the speed booster down on unscaled play time, and it stamps when the player leaves,
/// which turns the time away into offline minutes, silver and gear. Owns "TIME_SECRET".
///
/// Scene order: after the data controller (core/SceneOrder.h). Its frame step is the engine's
/// per-frame callback, independent of the lifecycle dispatcher.
class DateTimeController : public _BaseBehaviour,
                           public IController,
                           public IEventListener,
                           public IEventAwake,
                           public IEventStart,
                           public IEventQuitApp,
                           public IEventPauseApp {
public:
    static constexpr std::string_view TIME_SECRET = Drovik::DateTimeSaveData::TIME_SECRET;
    /// The time scale while the booster runs, and its length in seconds of play.
    static constexpr float BOOSTER_SPEED = 1.5f;
    static constexpr float BOOSTER_SECONDS = 900;
    /// One gear summon per this many offline minutes.
    static constexpr int32_t MINUTES_PER_OFFLINE_GEAR = 30;

    std::shared_ptr<Drovik::DateTimeSaveData> DateTimeSaveData = std::make_shared<Drovik::DateTimeSaveData>();

    void LocateController() override;
    bool IsActive() const override;
    /// Loads the record (defaults when nothing readable is stored), publishes it and registers
    /// it for autosave.
    void BehaviourAwake() override;
    /// Resumes a booster that was running at the last exit.
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    /// Stamps the exit when the application goes to the background; nothing when it returns.
    void BehaviourPauseApp(bool isPause) override;
    void BehaviourQuitApp() override;

    /// Stamps `timeQuitGame` and writes the record to the encrypted store at once, then has the
    /// services hub save and flush.
    void SaveTime();
    /// Starts the booster: 15 minutes of play at 1.5 times the speed.
    void StartX2Speed();
    /// Silver for that many minutes of play, from the current wave row and the income bonus.
    BigInteger GetGoldByTime(int32_t minute);
    /// Silver for the offline minutes, through the offline-silver contributors.
    BigInteger GetGoldOffline();
    /// One gear summon per full 30 offline minutes, at most 24.
    std::vector<ItemSummonData> GetItemOffline();

protected:
    void Update() override;

private:
    void UpdateBooster();
    void DailyReset();
};

}  // namespace Drovik
