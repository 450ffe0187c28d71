#pragma once
#include "battle/BaseEffectActive.h"
#include "battle/IAttacker.h"
#include "battle/IOnShoot.h"
#include "battle/SkillAttackInfo.h"

/// While active, the owner's hits apply its battle effect to their targets (a refresh when the
/// target has it already); each bullet the owner fires carries one along.
class SkillAttack : public BaseEffectActive<SkillAttackInfo>, public IOnShoot, public IAttacker {
public:
    bool isActive = false;

    void ActiveEffect() override { isActive = true; }
    void MoreAttack(engine::Node* target, const RealDamge& damage) override;
    void OnShoot(engine::Node* bullet, engine::Transform* target, RealDamge& realDamage) override;
};
