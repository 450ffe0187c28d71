#pragma once
#include <cstdint>
#include <vector>

#include "core/IController.h"
#include "core/IEventAwake.h"
#include "core/IEventListener.h"
#include "core/IEventStart.h"
#include "core/IEventUpdate.h"
#include "core/_BaseBehaviour.h"

namespace Drovik {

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
    std::vector<int32_t> m_ListLevelAdjust;
    std::vector<int32_t> m_ListLevelFirstTimeAdjust;
};

}  // namespace Drovik
