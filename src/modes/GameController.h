#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/IController.h"
#include "core/IEventAwake.h"
#include "core/IEventListener.h"
#include "core/IEventStart.h"
#include "core/IEventUpdate.h"
#include "core/_BaseBehaviour.h"
#include "features/blessing/BlessingType.h"

namespace Drovik {

class BlessingActiveData;
class ScreenUI;
class UIGroup;

/// The level loop's event hub: starts a level on every "GamePlay.NEW_GAME", closes one on the
/// win and lose events (level counter, quest, save, analytics), routes the equip events, and
/// counts the blessing timers down in real time.
class GameController : public _BaseBehaviour,
                       public IController,
                       public IEventAwake,
                       public IEventStart,
                       public IEventUpdate,
                       public IEventListener {
public:
    void LocateController() override;
    bool IsActive() const override { return node() && node()->activeSelf(); }
    /// Single touch, and the screen never sleeps.
    void BehaviourAwake() override;
    /// Raises the run's first "GamePlay.NEW_GAME".
    void BehaviourStart() override;
    /// The hint hand and the blessing timers.
    void BehaviourUpdate(float deltaTime) override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

    void OnNewGame();
    void OnGameOver();
    /// The level's analytics, then a save.
    void PushPlayLevelEvent();

    /// Attribution catalogue numbers: levels and advertisement counts with their own events.
    std::vector<int32_t> ListEventInterAdjust;
    std::vector<int32_t> ListEventRewardAdjust;

private:
    // One handler per event `OnEventRaise` routes.
    void HandleNewGame(const EventParam& param);
    void HandleLevelWin(const EventParam& param);
    void HandleLevelLose(const EventParam& param);
    void HandleCheckLose(const EventParam& param);
    void HandleLevelSkip(const EventParam& param);
    /// The next wave of the running expedition, at its level; p0 is the expedition id.
    void HandleWaveStart(const EventParam& param);
    void HandleEquipShip(const EventParam& param);
    /// Weapon (1) or armour (0) by the first slot, the id in the second.
    void HandleEquipGear(const EventParam& param);
    void HandleEquipAircraft(const EventParam& param);
    void HandleUnequipAircraft(const EventParam& param);
    /// Recomputes the board or upgrade price the first slot names.
    void HandleUpgradeChange(const EventParam& param);
    /// Ad counts on the attribution lists have their own analytics events.
    void HandleShowInter(const EventParam& param);
    void HandleShowReward(const EventParam& param);
    /// A decided level: its screen on top, the wave reset, then the game-over step.
    void EndLevel(ScreenUI* screen);

    std::vector<int32_t> m_ListLevelAdjust;
    std::vector<int32_t> m_ListLevelFirstTimeAdjust;
    // The frame's copy of the active blessings, its storage kept from frame to frame.
    std::vector<std::pair<BlessingType, std::shared_ptr<BlessingActiveData>>> m_blessings;
};

}  // namespace Drovik
