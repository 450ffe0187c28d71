#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/Damage.h"

class FightBattleEffectInfo;

/// An attacker's timing, ranges, target count and damage.
class FightInfo {
public:
    virtual ~FightInfo() = default;

    /// Attacks per second; the delay between attacks is its inverse.
    float attackSpeed = 0;
    float minAttackRange = 0;
    float maxAttackRange = 3;
    /// Shared: copies of this record made by `Copy` or a shooter record fire with this object.
    std::shared_ptr<Damage> damage = std::make_shared<Damage>();
    /// Targets per attack; -1 is every entity in range.
    int32_t numTarget = 1;
    std::shared_ptr<FightBattleEffectInfo> fightBattleEffect;
    /// The splash made where a bullet ends, or none.
    std::shared_ptr<FightInfo> splashInfo;
    std::vector<std::string> soundAtk;

    /// Writes this record's target count, attack speed, damage (the same object) and ranges
    /// into `fightInfo`; its other fields stay.
    void Copy(FightInfo& fightInfo) const;

    // Target count, ranges, attack speed and damage field by field (a new damage object);
    // battle effect, splash and sounds are not carried.
    friend FightInfo operator+(const FightInfo& a, const FightInfo& b);
    friend FightInfo operator-(const FightInfo& a, const FightInfo& b);
    friend FightInfo operator*(const FightInfo& a, const FightInfo& b);
    /// b = 0 gives a unchanged (sharing its damage).
    friend FightInfo operator/(const FightInfo& a, float b);
};
