#pragma once
#include <memory>

#include "core/BigInteger.h"

class RealDamge;

/// What an attacker can deal: three amounts and the critical-hit odds and size. Shared by
/// reference between a fight record and the shooters built from it.
class Damage {
public:
    /// Percent chance (0 to 100) that one part of a hit is critical.
    float critRate = 0;
    /// Percent a critical part becomes (its whole part is used: 150.9 acts as 150).
    float critDamage = 0;
    /// Reduced by armor.
    Drovik::BigInteger physicDamage;
    /// Reduced by magic resistance.
    Drovik::BigInteger magicDamage;
    /// Reduced by nothing.
    Drovik::BigInteger pureDamage;

    /// A new attack record carrying these numbers, with no owner and no hooks.
    std::shared_ptr<RealDamge> realDamage() const;

    friend Damage operator+(const Damage& a, const Damage& b);
    friend Damage operator-(const Damage& a, const Damage& b);
    friend Damage operator*(const Damage& a, const Damage& b);
    /// b = 0 gives zeros; otherwise the crit values ÷ b and the amounts ÷ the whole part of b.
    friend Damage operator/(const Damage& a, float b);
};
