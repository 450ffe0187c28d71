/*
 * Sets the target's accuracy to 50 again on each frame until the timer falls below zero, then sets
 * it to 100 and destroys itself.
 */
#include "modes/SmokeBombBurstEffect.h"

#include "battle/EntityController.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Drovik {

void SmokeBombBurstEffect::Start() {
    time = 5;
    entity = engine::Ref<EntityController>(Entity());
}

void SmokeBombBurstEffect::Update() {
    time -= engine::Time::deltaTime();
    EntityController* target = entity.get();
    if (target) target->SetAccuracy(50);
    if (time < 0) {
        if (target) target->SetAccuracy(100);
        world().Destroy(this);
    }
}

}  // namespace Drovik
