#pragma once

class EffectBattleController;

/// Told each time a battle effect on its object or a parent gains a stack.
class IOnAddEffectBattle {
public:
    virtual ~IOnAddEffectBattle() = default;
    virtual void OnAddEffectBattle(EffectBattleController* effect) = 0;
};
