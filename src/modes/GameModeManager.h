#pragma once
#include <cstdint>

#include "core/IGroup.h"
#include "core/Pool.h"
#include "core/_BaseBehaviour.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "modes/GamePlayMode.h"

namespace Drovik {

/// Switches the scene between the main battle and the salvage mode: one of two sets of
/// objects, cameras and background music is on at a time. Reached as `_BaseBehaviour::GameMode`.
class GameModeManager : public _BaseBehaviour, public IGroup {
public:
    /// The current mode, read by the tap attack, the UI controller and the currency refresh.
    GamePlayMode gameMode = GamePlayMode::Main;
    // The main mode's background, UI camera and battle camera.
    engine::Ref<engine::Node> bgMain;
    engine::Ref<engine::Node> camUIMain;
    engine::Ref<engine::Node> mainCam;
    // The same for the salvage mode.
    engine::Ref<engine::Node> bgSalvage;
    engine::Ref<engine::Node> camUISalvage;
    engine::Ref<engine::Node> salvageCam;
    /// The salvage level `EnterSalvage` starts.
    int32_t level = 1;

    void LocateGroup() override { Pool::Set<GameModeManager>(this); }

    /// Turns on the mode's objects and groups, turns off the other mode's, and restarts the
    /// background music with the mode's clip. Switching the battle group off halts its boss
    /// timer and ends its island routine.
    void SetNewMode(GamePlayMode mode);
    /// Writes `level` to the salvage record and raises "EventRnS.NEW_GAME"; for a scene button.
    void EnterSalvage();

private:
    void PlayModeMusic(GamePlayMode mode);
};

}  // namespace Drovik
