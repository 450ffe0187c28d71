#pragma once
#include <memory>

#include "core/Controllers.h"
#include "core/IController.h"
#include "core/IEventStart.h"
#include "core/_BaseBehaviour.h"
#include "services/ABTestConfig.h"

namespace Drovik {

/// Builds the run's flag record `Game` in its start step, which the scene places before the
/// tutorial's and `GameController`'s (core/SceneOrder.h), so the first new game sees it.
class ABTestController : public _BaseBehaviour, public IController, public IEventStart {
public:
    static constexpr float TIME_DELAY_FULL_ADS = 30.0f;

    void LocateController() override { Controllers::Add<ABTestController>(this); }
    bool IsActive() const override;
    /// Applies with no test chosen: the flags keep their defaults.
    void BehaviourStart() override;

    /// Puts a fresh `Game` in `Pool` in place of the previous one, sets its interstitial gap,
    /// then raises "GamePlay.APPLY_AB_TEST" with an empty payload. `config` (may be empty) is
    /// the test whose variants the handlers will set.
    void ApplyAbTest(std::shared_ptr<ABTestConfig> config);
};

}  // namespace Drovik
