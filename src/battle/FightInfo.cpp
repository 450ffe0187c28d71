/*
 * Field-by-field arithmetic on attacker records, used to build stat changes and scaled copies. The
 * binary operators share CombineParts and differ only in the functor they pass, while division has
 * its own path because its right side is a plain number. A field added to the record takes no part
 * in Copy or in the arithmetic until it is listed in each of them.
 */
#include "battle/FightInfo.h"

#include <functional>

#include "battle/WholePart.h"

void FightInfo::Copy(FightInfo& fightInfo) const {
    fightInfo.numTarget = numTarget;
    fightInfo.attackSpeed = attackSpeed;
    fightInfo.damage = damage;
    fightInfo.minAttackRange = minAttackRange;
    fightInfo.maxAttackRange = maxAttackRange;
}

namespace {

const Damage& DamageOf(const FightInfo& f) {
    // A record without damage takes part as a default Damage, so the operators need no null check
    // and their result has a damage object even when both inputs lack one.
    static const Damage s_none;
    return f.damage ? *f.damage : s_none;
}

// The fields the arithmetic carries, combined field by field: `op(a.field, b.field)`; the
// damage becomes a new object.
template <class Op>
FightInfo CombineParts(const FightInfo& a, const FightInfo& b, Op op) {
    FightInfo r;
    r.numTarget = op(a.numTarget, b.numTarget);
    r.minAttackRange = op(a.minAttackRange, b.minAttackRange);
    r.maxAttackRange = op(a.maxAttackRange, b.maxAttackRange);
    r.attackSpeed = op(a.attackSpeed, b.attackSpeed);
    r.damage = std::make_shared<Damage>(op(DamageOf(a), DamageOf(b)));
    return r;
}

}  // namespace

FightInfo operator+(const FightInfo& a, const FightInfo& b) {
    return CombineParts(a, b, std::plus<>());
}

FightInfo operator-(const FightInfo& a, const FightInfo& b) {
    return CombineParts(a, b, std::minus<>());
}

FightInfo operator*(const FightInfo& a, const FightInfo& b) {
    return CombineParts(a, b, std::multiplies<>());
}

FightInfo operator/(const FightInfo& a, float b) {
    // Dividing by zero is avoided by returning the record as it is; the result then shares its
    // damage object with the input, unlike in the path below.
    if (b == 0) return a;
    FightInfo r;
    // The count is divided as a float, for example 150 / 100 = 1.5, and WholePart turns that back
    // into an integer.
    r.numTarget = WholePart(static_cast<float>(a.numTarget) / b);
    r.damage = std::make_shared<Damage>(DamageOf(a) / b);
    r.minAttackRange = a.minAttackRange / b;
    r.maxAttackRange = a.maxAttackRange / b;
    r.attackSpeed = a.attackSpeed / b;
    return r;
}
