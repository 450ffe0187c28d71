#pragma once

/// The battle effects an attack carries to what it strikes and to its carrier. It carries no
/// effect lists.
class FightBattleEffectInfo {
public:
    virtual ~FightBattleEffectInfo() = default;
};
