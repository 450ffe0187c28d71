/*
 * Swaps the fighter's attack animation on activation, or removes itself when the fighter or record
 * is missing.
 */
#include "battle/AnimAttackEffect.h"

#include "engine/Node.h"

void AnimAttackEffect::ActiveEffect() {
    auto* target = node()->GetComponentInChildren<Drovik::Base::Character::CharacterFighter>();
    if (!target || !info) {
        Remove();
        return;
    }
    characterFighter = target;
    target->SetAnimAttack(info->animeAttack);
}

void AnimAttackEffect::OnDestroy() {
    // Restores the fixed name "attack", not whichever name was set before.
    if (auto* target = characterFighter.get()) target->SetAnimAttack("attack");
}
