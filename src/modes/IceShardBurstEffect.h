#pragma once
#include "battle/ISpeedUpTemp.h"
#include "modes/AmmunitionBurstEffect.h"

namespace Drovik {

/// For 5 s the enemy's attack delay (and its mover's speed, which asks the same hook) is
/// × (100 + `statEffect`) / 100.
class IceShardBurstEffect : public AmmunitionBurstEffect, public ISpeedUpTemp {
public:
    float time = 0;

    float SpeedDecrease(float interval) override;

protected:
    void Start() override { time = 5; }
    void Update() override;
};

}  // namespace Drovik
