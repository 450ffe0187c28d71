/*
 * Holds a stun on the enemy for as long as the component lives, counting down each frame until it
 * destroys itself.
 */
#include "modes/ThunderShockBurstEffect.h"

#include "battle/EntityController.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Drovik {

void ThunderShockBurstEffect::Start() {
    time = statEffect();
    if (EntityController* entity = Entity()) entity->StunEntity(true);
}

void ThunderShockBurstEffect::Update() {
    time -= engine::Time::deltaTime();
    if (time <= 0) world().Destroy(this);
}

void ThunderShockBurstEffect::OnDestroy() {
    AmmunitionBurstEffect::OnDestroy();
    // The node serves as the count: another shock found there takes over the stun.
    if (!InPlay() || node()->GetComponent<ThunderShockBurstEffect>()) return;
    if (EntityController* entity = Entity()) entity->StunEntity(false);
}

}  // namespace Drovik
