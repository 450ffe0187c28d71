/*
 * Does the arithmetic on damage records. Sum, difference and product work part by part, crit
 * values included, and division treats the crit values and the amounts differently; each returns a
 * new record and leaves its operands unchanged.
 */
#include "battle/Damage.h"

#include <functional>

#include "battle/DamageParts.h"
#include "battle/RealDamge.h"
#include "battle/WholePart.h"

using Drovik::BigInteger;

std::shared_ptr<RealDamge> Damage::realDamage() const { return std::make_shared<RealDamge>(*this); }

Damage operator+(const Damage& a, const Damage& b) {
    return CombineDamageParts(a, b, std::plus<>());
}

Damage operator-(const Damage& a, const Damage& b) {
    return CombineDamageParts(a, b, std::minus<>());
}

Damage operator*(const Damage& a, const Damage& b) {
    return CombineDamageParts(a, b, std::multiplies<>());
}

Damage operator/(const Damage& a, float b) {
    Damage r;
    if (b == 0) return r;
    // Dividing by 2.5 turns a critDamage of 150 into 60, while a physicDamage of 100 is divided by
    // 2 and gives 50.
    r.critRate = a.critRate / b;
    r.critDamage = a.critDamage / b;
    // Callers divide by 0 or by at least 1 (a percent's 100); a whole part of 0 answers 0.
    const int32_t divisor = WholePart(b);
    r.physicDamage = a.physicDamage / divisor;
    r.magicDamage = a.magicDamage / divisor;
    r.pureDamage = a.pureDamage / divisor;
    return r;
}
