#pragma once
#include "battle/IEffectDamage.h"
#include "modes/AmmunitionBurstEffect.h"

namespace Drovik {

/// For 5 s every hit on the enemy deals `statEffect` percent of its physic part extra. The
/// hit's record is left as it came, so later hooks see the raw amounts and two plasma effects
/// never compound.
class PlasmaRayBurstEffect : public AmmunitionBurstEffect, public IEffectDamage {
public:
    float time = 0;

    BigInteger EffectDamage(const RealDamge& realDamage) override;

protected:
    void Start() override { time = 5; }
    void Update() override;
};

}  // namespace Drovik
