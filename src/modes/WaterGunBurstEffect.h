#pragma once
#include "modes/AmmunitionBurstEffect.h"

namespace Drovik {

/// Heals the main ship at once by `statEffect` percent of its maximum hit points.
class WaterGunBurstEffect : public AmmunitionBurstEffect {
protected:
    void Start() override;
};

}  // namespace Drovik
