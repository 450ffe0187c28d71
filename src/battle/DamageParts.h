#pragma once

/// The five parts a damage record carries, combined part by part: `op(a.part, b.part)` for the
/// two rates and the three damages. Shared by `Damage` and `RealDamge`, which carry the same parts.
template <class T, class Op>
T CombineDamageParts(const T& a, const T& b, Op op) {
    T r;
    r.critRate = op(a.critRate, b.critRate);
    r.critDamage = op(a.critDamage, b.critDamage);
    r.physicDamage = op(a.physicDamage, b.physicDamage);
    r.magicDamage = op(a.magicDamage, b.magicDamage);
    r.pureDamage = op(a.pureDamage, b.pureDamage);
    return r;
}
