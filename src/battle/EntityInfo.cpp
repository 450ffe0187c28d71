/*
 * Does field-by-field arithmetic on stat records, which EntityEffect uses to turn a percentage and
 * a flat part into one change.
 */
#include "battle/EntityInfo.h"

#include <functional>

namespace {

// The fields the arithmetic carries, combined field by field: `op(a.field, b.field)`.
template <class Op>
EntityInfo CombineParts(const EntityInfo& a, const EntityInfo& b, Op op) {
    // One `op` serves both the float and the BigInteger fields because the callers pass the
    // untyped std functors.
    EntityInfo r;
    r.armor = op(a.armor, b.armor);
    r.HP = op(a.HP, b.HP);
    r.hpRecovery = op(a.hpRecovery, b.hpRecovery);
    r.lifeSteal = op(a.lifeSteal, b.lifeSteal);
    r.magicResistance = op(a.magicResistance, b.magicResistance);
    r.reflect = op(a.reflect, b.reflect);
    return r;
}

}  // namespace

EntityInfo operator+(const EntityInfo& a, const EntityInfo& b) {
    return CombineParts(a, b, std::plus<>());
}

EntityInfo operator-(const EntityInfo& a, const EntityInfo& b) {
    return CombineParts(a, b, std::minus<>());
}

EntityInfo operator*(const EntityInfo& a, const EntityInfo& b) {
    return CombineParts(a, b, std::multiplies<>());
}

EntityInfo operator/(const EntityInfo& a, int32_t b) {
    EntityInfo r;
    if (b == 0) return r;
    // The float fields divide by a float and keep their fraction, so an armor of 5 divided by 2
    // gives 2.5; HP and recovery remain whole numbers.
    const float fb = static_cast<float>(b);
    r.armor = a.armor / fb;
    r.lifeSteal = a.lifeSteal / fb;
    r.magicResistance = a.magicResistance / fb;
    r.reflect = a.reflect / fb;
    r.HP = a.HP / b;
    r.hpRecovery = a.hpRecovery / b;
    return r;
}
