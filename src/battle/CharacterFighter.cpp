/*
 * Runs one attack from start to end: StartAttack ties the hit and the finish to the animation
 * player's callbacks, and HandleEndAttack then asks for Idle. A subclass supplies the hit itself
 * through Attack.
 */
#include "battle/CharacterFighter.h"

#include "engine/Node.h"

namespace Drovik::Base::Character {

void CharacterFighter::SetAnimAttack(const std::string& name) {
    IAnimation* animation = Animator();
    if (animation && animation->CheckAnim(name)) animAttack = name;
}

IFighter* CharacterFighter::Fighter() {
    if (!fighter && node()) fighter = engine::Ref<IFighter>(node()->GetComponent<IFighter>());
    return fighter.get();
}

void CharacterFighter::StartAttack(engine::Vector3 /*direction*/) {
    IAnimation* animation = Animator();
    if (!animation) {
        // The hit goes first, so Idle is asked for only once it has been made.
        Attack();
        HandleEndAttack();
        return;
    }
    // The player outlives nothing here, but a callback may fire after this handler is gone.
    engine::Ref<CharacterFighter> self(this);
    // Both callbacks are set before Play, so they are in place when the animation starts.
    animation->SetEndEvent([self] {
        if (CharacterFighter* fighterNow = self.get()) fighterNow->HandleEndAttack();
    });
    animation->SetEvent("Attack", [self] {
        if (CharacterFighter* fighterNow = self.get()) fighterNow->Attack();
    });
    if (animation->CheckAnim("attack")) {
        IFighter* owner = Fighter();
        animation->Play("attack", owner ? owner->TimeDelay() : 0.0f, false);
    }
}

void CharacterFighter::HandleEndAttack() { Request(CharacterState::Idle); }

}  // namespace Drovik::Base::Character
