/*
 * Copies and combines the five damage numbers of an attack; sums and products share one
 * field-by-field helper, while division by a whole number is written out.
 */
#include "battle/RealDamge.h"

#include <functional>

#include "battle/Damage.h"
#include "battle/DamageParts.h"

RealDamge::RealDamge(const Damage& damage)
    : critRate(damage.critRate),
      critDamage(damage.critDamage),
      physicDamage(damage.physicDamage),
      magicDamage(damage.magicDamage),
      pureDamage(damage.pureDamage) {}

RealDamge operator+(const RealDamge& a, const RealDamge& b) {
    return CombineDamageParts(a, b, std::plus<>());
}

RealDamge operator*(const RealDamge& a, const RealDamge& b) {
    return CombineDamageParts(a, b, std::multiplies<>());
}

RealDamge operator/(const RealDamge& a, int32_t b) {
    // This path returns a full copy, owner and hooks included, while a real division starts from
    // an empty record.
    if (b == 0) return a;
    RealDamge r;
    r.critRate = a.critRate / static_cast<float>(b);
    r.critDamage = a.critDamage / static_cast<float>(b);
    r.physicDamage = a.physicDamage / b;
    r.magicDamage = a.magicDamage / b;
    r.pureDamage = a.pureDamage / b;
    return r;
}
