#pragma once
#include "core/IGroup.h"
#include "core/Pool.h"
#include "core/_BaseBehaviour.h"
#include "modes/GamePlayMode.h"

namespace Drovik {

/// Switches the scene between the main battle and the salvage mode. So far the current mode,
/// which the tap attack reads.
class GameModeManager : public _BaseBehaviour, public IGroup {
public:
    GamePlayMode gameMode = GamePlayMode::Main;

    void LocateGroup() override { Pool::Set<GameModeManager>(this); }
};

}  // namespace Drovik
