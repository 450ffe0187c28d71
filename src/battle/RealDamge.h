#pragma once
#include <cstdint>
#include <vector>

#include "battle/ICritDamage.h"
#include "battle/ILastHit.h"
#include "battle/ITextDamageEffect.h"
#include "core/BigInteger.h"
#include "engine/Ref.h"

class Damage;
class EntityController;

/// One attack in flight, carried by a bullet or a melee hit. A delivered record is read-only:
/// whoever changes the numbers (a bullet's multiplier, a hook) works on its own copy, and every
/// target of a multi-target attack gets its own copy, so nothing compounds.
class RealDamge {
public:
    RealDamge() = default;
    /// Copies the numbers; later changes to either never reach the other.
    explicit RealDamge(const Damage& damage);

    float critRate = 0;
    float critDamage = 0;
    Drovik::BigInteger physicDamage;
    Drovik::BigInteger magicDamage;
    Drovik::BigInteger pureDamage;
    /// The attacking entity, for reflection and life steal; empty for multi-target attacks,
    /// split bullets and tap bullets.
    engine::Ref<EntityController> own;
    /// The attacker's last-hit and critical-hit hooks.
    std::vector<engine::Ref<ILastHit>> lastHits;
    std::vector<engine::Ref<ICritDamage>> critDamages;
    /// Shows the damage number instead of the default "DMG_EFFECT" number.
    engine::Ref<ITextDamageEffect> textDamgeEffect;
    /// The accuracy roll missed: a bullet carrying it deals nothing; melee ignores it.
    bool isMiss = false;

    /// The five numbers field by field; no owner, hooks or miss flag.
    friend RealDamge operator+(const RealDamge& a, const RealDamge& b);
    friend RealDamge operator*(const RealDamge& a, const RealDamge& b);
    /// b = 0 gives a unchanged; otherwise the numbers ÷ b, with no owner or hooks.
    friend RealDamge operator/(const RealDamge& a, int32_t b);
};
