#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "battle/BattleEffectInfo.h"

/// The battle effects an attack carries: those applied to what it strikes and those applied to
/// its carrier (the bullet for a shot, the fighter for a melee attack or a last hit). An absent
/// list applies nothing.
class FightBattleEffectInfo {
public:
    virtual ~FightBattleEffectInfo() = default;
    std::optional<std::vector<std::shared_ptr<BattleEffectInfo>>> attackEffects;
    std::optional<std::vector<std::shared_ptr<BattleEffectInfo>>> buffEffects;
};
