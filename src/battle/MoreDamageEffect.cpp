#include "battle/MoreDamageEffect.h"

#include "battle/RealDamge.h"

namespace {

// The integer division drops the rest: with raw 40, percent 250 and flat 5 the result is 40 × 2 +
// 5 = 85, and a percent below 100 adds only the flat part.
Drovik::BigInteger Part(const Drovik::BigInteger& raw, const DamageEffect& effect) {
    return raw * (static_cast<int32_t>(effect.percent) / 100) + effect.damage;
}

}  // namespace

Drovik::BigInteger MoreDamageEffect::EffectDamage(const RealDamge& damage) {
    if (!isActive || !info) return 0;
    return Part(damage.physicDamage, info->physicDamage) + Part(damage.magicDamage, info->magicDamage) +
           Part(damage.pureDamage, info->pureDamage);
}
