#pragma once
#include <memory>

#include "battle/BaseEffectController.h"
#include "battle/FightBattleEffectInfo.h"
#include "battle/IAttacker.h"

/// Applies an attack's battle effects after its hits; a shooter puts one on every bullet of a
/// record that has effects, a melee fighter keeps one on its own object. Without effects it
/// removes itself at its first hit.
class EffectAttackController : public BaseEffectController, public IAttacker {
public:
    std::shared_ptr<FightBattleEffectInfo> fightBattleEffect;

    void MoreAttack(engine::Node* target, const RealDamge& damage) override;
};
