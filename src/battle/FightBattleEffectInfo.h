#pragma once

/// The battle effects an attack carries to what it strikes and to its carrier. The effect
/// lists come with the effect framework.
class FightBattleEffectInfo {
public:
    virtual ~FightBattleEffectInfo() = default;
};
