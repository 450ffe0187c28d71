/*
 * Computes a stat change once, adds it to the fighter's live record, and subtracts the same stored
 * change on destruction. Because the change is kept rather than recomputed, other effects may
 * alter the record in between without upsetting the removal. An effect with no fighter, record or
 * info removes itself before it changes anything.
 */
#include "battle/FightEffect.h"

#include "battle/Damage.h"
#include "battle/IFighter.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace {

// In place: copies of the record share its damage object and fire with the change too.
void Apply(FightInfo& target, const FightInfo& change, bool add) {
    const float sign = add ? 1.0f : -1.0f;
    target.attackSpeed += sign * change.attackSpeed;
    target.minAttackRange += sign * change.minAttackRange;
    target.maxAttackRange += sign * change.maxAttackRange;
    target.numTarget += add ? change.numTarget : -change.numTarget;
    if (target.damage && change.damage)
        *target.damage = add ? *target.damage + *change.damage : *target.damage - *change.damage;
}

}  // namespace

void FightEffect::ActiveEffect() {
    IFighter* fighter = node()->GetComponentInChildren<IFighter>();
    if (!fighter) engine::Log::Info("Don't find Fighter");
    if (!fighter || !fighter->fightInfo() || !info) {
        Remove();
        return;
    }
    fight = fighter;
    // The interface pointer cannot tell whether its object still exists, so a reference to the
    // same component is kept for OnDestroy to test before it uses the pointer.
    m_Fighter = dynamic_cast<engine::Component*>(fighter);
    FightInfo& current = *fighter->fightInfo();
    // Percent of the current numbers plus the flat part: attack speed 2 with percent 50 and flat 1
    // gives 2 * 50 / 100 + 1 = 2, so the speed becomes 4. The operators build a new damage object,
    // so editing the record's damage leaves the stored change intact.
    prevfightInfo = current * info->percent / 100.0f + info->effect;
    Apply(current, prevfightInfo, true);
    engine::Log::Info(std::to_string(current.numTarget));
}

void FightEffect::OnDestroy() {
    if (!fight || !m_Fighter.alive()) return;
    if (auto record = fight->fightInfo()) Apply(*record, prevfightInfo, false);
    fight = nullptr;
}
