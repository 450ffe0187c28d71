/*
 * Delivers a carried attack to whatever is struck: both DealDamage forms end in the node one,
 * which asks MayStrike, remembers the target and passes a scaled copy to the attacker on the same
 * object.
 */
#include "battle/DamageObject.h"

#include "battle/ICheckTargetTakeDamage.h"
#include "engine/Log.h"
#include "modes/GamePlayGroup.h"

AttackerController* DamageObject::attacker() {
    if (!m_attacker) m_attacker = GetComponent<AttackerController>();
    return m_attacker.get();
}

void DamageObject::OnPoolReset() {
    // Without this a reused source would refuse its first hit on the object it struck last.
    beforeTarget.reset();
    damage.reset();
}

void DamageObject::DealDamage(const engine::RaycastHit2D& hit, const std::function<void()>& onDoneDealDamage,
                              int32_t damageMultiply) {
    if (!hit.node) return;
    DealDamage(hit.node, onDoneDealDamage, damageMultiply);
}

bool DamageObject::MayStrike(engine::Node* target) {
    // The null test on damage must stay ahead of the isMiss read.
    if (!damage || !Drovik::GamePlayGroup::isCanAttack(node(), target) || damage->isMiss) return false;
    // Only the latest target is remembered, so striking A, B and then A again is allowed.
    if (beforeTarget.get() == target) return false;
    for (ICheckTargetTakeDamage* check : node()->GetComponents<ICheckTargetTakeDamage>())
        if (!check->CheckTarget(target)) return false;
    return true;
}

void DamageObject::DealDamage(engine::Node* target, const std::function<void()>& onDoneDealDamage,
                              int32_t damageMultiply) {
    if (!target || !MayStrike(target)) return;
    beforeTarget = target;
    AttackerController* hitter = attacker();
    if (!hitter) {
        engine::Log::Error(name() + ": no AttackerController to deliver the hit");
        return;
    }
    RealDamge dealt = *damage;
    // Only the physic amount scales: with a multiplier of 3, 100 physic and 50 magic become 300
    // and 50.
    dealt.physicDamage = dealt.physicDamage * damageMultiply;
    hitter->AttackTarget(target, dealt);
    if (onDoneDealDamage) onDoneDealDamage();
}
