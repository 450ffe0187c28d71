#pragma once
#include <string_view>

#include "core/EventParam.h"
#include "core/IController.h"
#include "core/IEventListener.h"
#include "core/IEventStart.h"
#include "core/_BaseBehaviour.h"

namespace Drovik {

/// The one listener of the event bus on the UI side: game events become refreshes of the HUD,
/// the panels and the popups, the win and lose screens and the flying icons. It keeps no state;
/// every handler reads the records and the screens as they are.
///
/// Scene order: after the level flow (core/SceneOrder.h), whose handling of the same events
/// moves the level and the prices that this one then shows.
class UIController : public _BaseBehaviour, public IController, public IEventListener, public IEventStart {
public:
    void LocateController() override;
    bool IsActive() const override;
    /// Fills the HUD's costs, the admiral level and the fleet text from the loaded records,
    /// chooses the world tab, restarts the boss hint after a lost boss fight, and offers the
    /// captain pack to a returning player on a new day.
    void BehaviourStart() override;
    /// The event table; names not in it are ignored.
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    /// The device's safe area to the error log: a developer aid.
    void DebugSafeArea() const;

private:
    static void UpdateCurrency();
    static void NewGame();
    static void LevelUp();
    static void UpdateNoti();
    static bool SpawnIcons(std::string_view gameEvent, const EventParam& param);
};

}  // namespace Drovik
