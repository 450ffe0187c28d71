#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/Controllers.h"
#include "core/IController.h"
#include "core/IEventStart.h"
#include "core/_BaseBehaviour.h"
#include "services/ABTestConfig.h"

namespace Drovik {

class Game;

/// Builds the run's flag record `Game` in its start step, which the scene places before the
/// tutorial's and `GameController`'s (core/SceneOrder.h), so the first new game sees it.
class ABTestController : public _BaseBehaviour, public IController, public IEventStart {
public:
    static constexpr float TIME_DELAY_FULL_ADS = 30.0f;

    void LocateController() override { Controllers::Add<ABTestController>(this); }
    bool IsActive() const override;
    /// With no test list to choose from, the player is on the newest test (as a new install
    /// would be): the flags are those of every earlier test's result.
    void BehaviourStart() override;

    /// Puts a fresh `Game` in `Pool` in place of the previous one, sets its interstitial gap,
    /// then raises "GamePlay.APPLY_AB_TEST" with an empty payload. `config` (may be empty) is
    /// the test the player is in; nothing reads its variants.
    void ApplyAbTest(std::shared_ptr<ABTestConfig> config);

    using ResultAction = void (*)(Drovik::Game&);
    /// Each test's result action ("ResultAb" + date), by date, oldest first.
    static const std::vector<std::pair<int32_t, ResultAction>>& ResultActions();

private:
    std::shared_ptr<Drovik::Game> FreshGame();
};

}  // namespace Drovik
