#pragma once
#include "engine/Ref.h"
#include "modes/AmmunitionBurstEffect.h"

namespace Drovik {

/// For 5 s the enemy's accuracy is 50; afterwards 100, whatever it was before.
class SmokeBombBurstEffect : public AmmunitionBurstEffect {
public:
    float time = 0;
    engine::Ref<EntityController> entity;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Drovik
