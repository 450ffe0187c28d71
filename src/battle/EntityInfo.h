#pragma once
#include <cstdint>
#include <string>

#include "core/BigInteger.h"
#include "engine/Vector3.h"

/// An entity's defensive numbers and hit points. The main ship's record is the player's record
/// itself, shared by reference.
class EntityInfo {
public:
    /// Physic damage taken is × the whole part of 100 / (armor + 100).
    float armor = 0;
    /// The same for magic damage.
    float magicResistance = 0;
    /// An attacker with this record heals by each landed hit's total × the whole part of this.
    float lifeSteal = 0;
    /// Maximum hit points.
    Drovik::BigInteger HP;
    /// Hit points the main ship regains each second.
    Drovik::BigInteger hpRecovery;
    /// An attacker with this record takes each landed hit's raw amounts × the whole part of this.
    float reflect = 0;
    /// Percent chance to dodge a hit.
    float dodge = 0;
    /// Percent chance to hit; 100 never misses.
    float accuracy = 100;
    std::string soundDie;
    /// Percent bonus on the gold a kill pays.
    float incomeBonus = 0;
    /// Offset of the hit-point bar.
    engine::Vector3 tran_HP;

    // Only armor, magic resistance, life steal, reflect, HP and recovery take part; every
    // other field of the result keeps its default.
    friend EntityInfo operator+(const EntityInfo& a, const EntityInfo& b);
    friend EntityInfo operator-(const EntityInfo& a, const EntityInfo& b);
    friend EntityInfo operator*(const EntityInfo& a, const EntityInfo& b);
    /// b = 0 gives a default record.
    friend EntityInfo operator/(const EntityInfo& a, int32_t b);
};
