#pragma once
#if defined(TIDEWAR_DEV_TOOLS)

#include <string_view>

#include "core/IEventStart.h"
#include "core/IEventUpdate.h"
#include "features/FeatureController.h"

namespace Drovik {

class CheatCode;

/// The game's developer commands on the cheat panel (development builds only): levels,
/// currencies, unlocks and feature state, each through the operations of the record's owner,
/// and a field editor over the flag record. The arrow keys step the level.
class CheatCodeController : public FeatureController<CheatCodeController>, public IEventStart, public IEventUpdate {
public:
    /// The panel's set-up and its rows, once.
    void BehaviourStart() override;
    /// Right arrow: the next level (the level stays on the win screen); left arrow: the one
    /// before, never below 1. Either starts the level.
    void BehaviourUpdate(float deltaTime) override;

    /// The commands on `cheat`, in their order.
    static void RegisterRows(CheatCode& cheat);
};

}  // namespace Drovik

#endif
