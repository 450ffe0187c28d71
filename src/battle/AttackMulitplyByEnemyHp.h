#pragma once
#include "battle/IOnShoot.h"
#include "core/_BaseBehaviour.h"

/// Accessory 6's shot hook: while it is equipped, every shot of the shooter it sits beside
/// adds the target's current hit points × (effect + 100) / 100 to its physic damage.
class AttackMulitplyByEnemyHp : public Drovik::_BaseBehaviour, public IOnShoot {
public:
    static constexpr int32_t ACCESSORY_ID = 6;

    void OnShoot(engine::Node* bullet, engine::Transform* target, RealDamge& realDamage) override;
};
