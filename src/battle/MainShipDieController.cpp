/*
 * Announces the ship's death by event, then schedules the hiding of its node.
 */
#include "battle/MainShipDieController.h"

#include "core/EventController.h"
#include "core/EventName.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

void MainShipDieController::OnDie() {
    Drovik::EventController::RaiseEvent(Drovik::EventName::MAIN_SHIP_DEAD);
    engine::World* world = engine::World::Current();
    if (!world) return;
    // The delayed call outlives this method, so it holds a Ref and checks it again in case the
    // node is destroyed meanwhile.
    engine::Ref<engine::Node> ship(node());
    world->tweens().DelayedCall(
        2.0f,
        [ship] {
            if (engine::Node* alive = ship.get()) alive->SetActive(false);
        },
        true);
}
