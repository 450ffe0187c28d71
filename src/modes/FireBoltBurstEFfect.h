#pragma once
#include "battle/ITextDamageEffect.h"
#include "modes/AmmunitionBurstEffect.h"

namespace Drovik {

/// Burn: for 5 s a hit every 0.2 s of `statEffect` percent of the enemy's maximum hit points,
/// shown in the fire colour.
class FireBoltBurstEFfect : public AmmunitionBurstEffect, public ITextDamageEffect {
public:
    float time = 0;

    void PlayTextEffect(const BigInteger& damage, engine::Vector3 pos) override;

protected:
    void Start() override { time = 5; }
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace Drovik
