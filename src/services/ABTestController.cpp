#include "services/ABTestController.h"

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Node.h"
#include "modes/Game.h"

namespace Drovik {

bool ABTestController::IsActive() const { return node() && node()->activeSelf(); }

void ABTestController::BehaviourStart() { ApplyAbTest(nullptr); }

void ABTestController::ApplyAbTest(std::shared_ptr<ABTestConfig>) {
    auto game = std::make_shared<Drovik::Game>();
    Pool::Set(game);
    game->timeDelayFullAds = TIME_DELAY_FULL_ADS;
    EventController::RaiseEvent(EventName::GAMEPLAY_APPLY_AB_TEST);
}

}  // namespace Drovik
