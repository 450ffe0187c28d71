/*
 * Gives all aircraft in play a timed speed boost. Start passes the whole part of `statEffect` to
 * their movement and shooting, Update counts the time down and destroys the component, and
 * OnDestroy passes 0 once no other burst is left.
 */
#include "modes/WindCanonBurstEffect.h"

#include "battle/AircraftMovement.h"
#include "battle/EntityController.h"
#include "battle/ShootController.h"
#include "battle/WholePart.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "modes/GamePlayGroup.h"

namespace Drovik {

void WindCanonBurstEffect::ApplyToAircraft(int32_t increase) {
    GamePlayGroup* group = GamePlay();
    if (!group) return;
    for (const auto& ref : group->aircrafts) {
        EntityController* aircraft = ref.get();
        if (!aircraft) continue;
        // A null entry or a missing component is skipped, so an aircraft may take only one of the
        // two boosts.
        if (auto* movement = aircraft->node()->GetComponentInChildren<AircraftMovement>())
            movement->SetIncreaseMoveSpeed(increase);
        if (auto* shooter = aircraft->node()->GetComponentInChildren<ShootController>())
            shooter->IncreaseAttackSpeed(increase);
    }
    // Raised after the loop, so listeners find the aircraft already updated; without a group
    // nothing is raised.
    EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS);
}

void WindCanonBurstEffect::Start() {
    // Replaces the member's initial 5, so the countdown runs from 8.
    time = 8;
    ApplyToAircraft(WholePart(statEffect()));
}

void WindCanonBurstEffect::Update() {
    time -= engine::Time::deltaTime();
    if (time < 0) world().Destroy(this);
}

void WindCanonBurstEffect::OnDestroy() {
    AmmunitionBurstEffect::OnDestroy();
    // Destroying components are no longer found: an empty answer means this was the last one.
    if (InPlay() && world().FindObjectsOfType<WindCanonBurstEffect>().empty()) ApplyToAircraft(0);
}

}  // namespace Drovik
