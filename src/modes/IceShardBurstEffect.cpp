/*
 * Scales an interval by a percentage and removes itself when its countdown falls below zero.
 */
#include "modes/IceShardBurstEffect.h"

#include "battle/WholePart.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Drovik {

float IceShardBurstEffect::SpeedDecrease(float interval) {
    // A `statEffect` of 50 turns 2 into 3.
    return static_cast<float>(WholePart(statEffect()) + 100) * interval / 100.0f;
}

void IceShardBurstEffect::Update() {
    time -= engine::Time::deltaTime();
    if (time < 0) world().Destroy(this);
}

}  // namespace Drovik
