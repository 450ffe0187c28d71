#pragma once
#include "battle/BaseCondition.h"
#include "battle/CountIncrementalInfo.h"
#include "battle/IOnAddEffectBattle.h"

/// Holds when the battle effect it names reaches its stack count, and consumes that effect.
class CountIncrementalCondition : public BaseCondition<CountIncrementalInfo>, public IOnAddEffectBattle {
public:
    void OnAddEffectBattle(EffectBattleController* effect) override;
    void ResetCondition() override { isSuitable = false; }
};
