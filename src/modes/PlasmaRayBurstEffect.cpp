/*
 * Counts the effect's time down each frame and, for a hit passed in, works out the extra damage as
 * a percentage of its physic part.
 */
#include "modes/PlasmaRayBurstEffect.h"

#include "battle/RealDamge.h"
#include "battle/WholePart.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Drovik {

BigInteger PlasmaRayBurstEffect::EffectDamage(const RealDamge& realDamage) {
    return realDamage.physicDamage * WholePart(statEffect()) / 100;
}

void PlasmaRayBurstEffect::Update() {
    time -= engine::Time::deltaTime();
    if (time < 0) world().Destroy(this);
}

}  // namespace Drovik
