#pragma once
#include "core/IEventAwake.h"
#include "core/IEventStart.h"
#include "features/FeatureController.h"

namespace Drovik {

/// A registered controller of the level that has no behaviour of its own: the level flow lives
/// in `GameController`, `WaveController` and `GamePlayGroup`.
class LevelController : public FeatureController<LevelController>, public IEventAwake, public IEventStart {
public:
    void BehaviourAwake() override {}
    void BehaviourStart() override {}
    void StartLevel() {}
};

}  // namespace Drovik
