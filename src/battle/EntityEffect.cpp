/*
 * Adds a stat change to its entity's shared record and subtracts it again on destruction.
 * ActiveEffect stores the amount in `prevEntityInfo`, and OnDestroy takes back that stored amount
 * rather than working it out from stats that may have changed since.
 */
#include "battle/EntityEffect.h"

#include "battle/EntityController.h"
#include "battle/HPBar.h"

namespace {

// In place, so the record's identity and its other fields (dodge, accuracy, income, sounds,
// bar offset) stay as they are.
void AddStats(EntityInfo& target, const EntityInfo& change, int sign) {
    target.armor += sign * change.armor;
    target.magicResistance += sign * change.magicResistance;
    target.lifeSteal += sign * change.lifeSteal;
    target.reflect += sign * change.reflect;
    if (sign > 0) {
        target.HP += change.HP;
        target.hpRecovery += change.hpRecovery;
    } else {
        target.HP -= change.HP;
        target.hpRecovery -= change.hpRecovery;
    }
}

void Apply(EntityController& entity, const EntityInfo& change, int sign) {
    AddStats(*entity.Info(), change, sign);
    if (HPBar* bar = entity.hpController.get()) bar->UpdateMaxHp(entity.Info()->HP);
}

}  // namespace

void EntityEffect::ActiveEffect() {
    EntityController* target = GetComponent<EntityController>();
    if (!target || !target->Info() || !info) {
        Remove();
        return;
    }
    entity = target;
    // The percentage is of the current stats, including other active effects: 200 HP with percent
    // 10 and a flat 5 gives 200 * 10 / 100 + 5 = 25.
    prevEntityInfo = *target->Info() * info->percent / 100 + info->effect;
    Apply(*target, prevEntityInfo, +1);
    m_Applied = true;
}

void EntityEffect::OnDestroy() {
    // An effect removed before it was applied has nothing to take back.
    if (!m_Applied) return;
    m_Applied = false;
    if (EntityController* target = entity.get(); target && target->Info()) Apply(*target, prevEntityInfo, -1);
}
