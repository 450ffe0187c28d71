/*
 * Adds a share of the entity's own stats to the base self-damage. Physical, magic and pure damage
 * are each computed by Part from the same stats with their own factor record. If the entity, its
 * record or the effect's info is absent, the base damage is returned alone.
 */
#include "battle/FollowEntityInfoSuicideEffect.h"

#include "battle/EntityController.h"
#include "battle/HPBar.h"
#include "battle/WholePart.h"

namespace {

// Armour 20 with factor 0.5, magic resistance 10 with factor 0.5 and 100 current hit points with
// factor 2 give 10 + 5 + 200 = 215. The hit point factor is a whole number, so it cannot express a
// fraction of them.
Drovik::BigInteger Part(const EntityInfo& own, const Drovik::BigInteger& currentHP, const EntityInfo& p) {
    return Drovik::BigInteger(WholePart(own.armor * p.armor)) +
           Drovik::BigInteger(WholePart(own.magicResistance * p.magicResistance)) + currentHP * static_cast<int32_t>(p.HP.ToInt64());
}

}  // namespace

RealDamge FollowEntityInfoSuicideEffect::GetRealDamage() {
    RealDamge damage = BaseSuicideEffect::GetRealDamage();
    EntityController* entity = GetComponent<EntityController>();
    if (!entity || !entity->Info() || !info) return damage;
    const HPBar* bar = entity->hpController.get();
    // The bar holds the hit points left after damage; without a bar the record's own value stands
    // in.
    const Drovik::BigInteger current = bar ? bar->CurrentHP() : entity->Info()->HP;
    RealDamge extra;
    extra.physicDamage = Part(*entity->Info(), current, info->physicPercent);
    extra.magicDamage = Part(*entity->Info(), current, info->magicPercent);
    extra.pureDamage = Part(*entity->Info(), current, info->purePercent);
    return damage + extra;
}
