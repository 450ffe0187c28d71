#include "battle/FightInfo.h"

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
    static const Damage s_none;
    return f.damage ? *f.damage : s_none;
}

}  // namespace

FightInfo operator+(const FightInfo& a, const FightInfo& b) {
    FightInfo r;
    r.numTarget = a.numTarget + b.numTarget;
    r.minAttackRange = a.minAttackRange + b.minAttackRange;
    r.maxAttackRange = a.maxAttackRange + b.maxAttackRange;
    r.attackSpeed = a.attackSpeed + b.attackSpeed;
    r.damage = std::make_shared<Damage>(DamageOf(a) + DamageOf(b));
    return r;
}

FightInfo operator-(const FightInfo& a, const FightInfo& b) {
    FightInfo r;
    r.numTarget = a.numTarget - b.numTarget;
    r.minAttackRange = a.minAttackRange - b.minAttackRange;
    r.maxAttackRange = a.maxAttackRange - b.maxAttackRange;
    r.attackSpeed = a.attackSpeed - b.attackSpeed;
    r.damage = std::make_shared<Damage>(DamageOf(a) - DamageOf(b));
    return r;
}

FightInfo operator*(const FightInfo& a, const FightInfo& b) {
    FightInfo r;
    r.numTarget = a.numTarget * b.numTarget;
    r.minAttackRange = a.minAttackRange * b.minAttackRange;
    r.maxAttackRange = a.maxAttackRange * b.maxAttackRange;
    r.attackSpeed = a.attackSpeed * b.attackSpeed;
    r.damage = std::make_shared<Damage>(DamageOf(a) * DamageOf(b));
    return r;
}

FightInfo operator/(const FightInfo& a, float b) {
    if (b == 0) return a;
    FightInfo r;
    r.numTarget = WholePart(static_cast<float>(a.numTarget) / b);
    r.damage = std::make_shared<Damage>(DamageOf(a) / b);
    r.minAttackRange = a.minAttackRange / b;
    r.maxAttackRange = a.maxAttackRange / b;
    r.attackSpeed = a.attackSpeed / b;
    return r;
}
