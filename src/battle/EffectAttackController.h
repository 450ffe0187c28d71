#pragma once
#include <memory>

#include "battle/FightBattleEffectInfo.h"
#include "core/_BaseBehaviour.h"

/// Applies an attack's battle effects after its hits; a shooter puts one on every bullet of a
/// record that has effects, a melee fighter keeps one on its own object. The applying comes
/// with the effect framework.
class EffectAttackController : public Drovik::_BaseBehaviour {
public:
    std::shared_ptr<FightBattleEffectInfo> fightBattleEffect;
};
