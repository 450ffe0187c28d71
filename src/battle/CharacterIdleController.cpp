/*
 * Covers the idle state: entering it starts the animation, and Step calls the hooks that Awake
 * gathered for as long as the state lasts.
 */
#include "battle/CharacterIdleController.h"

#include "engine/Node.h"

namespace Drovik::Base::Character {

void CharacterIdleController::Awake() {
    Register(CharacterState::Idle);
    // Emptied first, so that running Awake again would not list a hook twice.
    onCharacterIdles.clear();
    for (IOnCharacterIdle* idle : node()->GetComponents<IOnCharacterIdle>()) onCharacterIdles.emplace_back(idle);
}

void CharacterIdleController::Step() {
    if (CurrentState() != CharacterState::Idle) return;
    for (const auto& idle : onCharacterIdles)
        if (IOnCharacterIdle* hook = idle.get()) hook->Idle();
}

void CharacterIdleController::ChangeAnimation(CharacterState state) {
    if (state != CharacterState::Idle) return;
    if (IAnimation* animation = Animator()) animation->Play("Idle", true);
}

}  // namespace Drovik::Base::Character
