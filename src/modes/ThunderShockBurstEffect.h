#pragma once
#include "modes/AmmunitionBurstEffect.h"

namespace Drovik {

/// Stuns the enemy for `statEffect` seconds. Overlapping shocks are counted: the stun lifts
/// only when the last one on the enemy ends.
class ThunderShockBurstEffect : public AmmunitionBurstEffect {
public:
    float time = 0;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Drovik
