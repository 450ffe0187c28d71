#include "battle/CharacterCanDieController.h"

#include "battle/CharateterStateController.h"
#include "engine/Node.h"

namespace Drovik::Base::Character {

void CharacterCanDieController::Awake() {
    CharacterIdleController::Awake();
    Register(CharacterState::Die);
    onCharacterDie = engine::Ref<IOnCharacterDie>(node()->GetComponent<IOnCharacterDie>());
}

void CharacterCanDieController::OnPoolReset() {
    isAutoDestroy = false;
    // A ship can be recycled in any state (a wave reset takes live ones back): each reuse
    // starts idle, as a new ship does.
    if (CharateterStateController* machine = GetComponent<CharateterStateController>()) {
        machine->currentState = CharacterState::Idle;
        machine->currentCharacter = machine->dic_CharaterState.count(CharacterState::Idle)
                                        ? machine->dic_CharaterState[CharacterState::Idle]
                                        : nullptr;
    }
}

void CharacterCanDieController::Step() {
    if (CurrentState() == CharacterState::Die) {
        if (IOnCharacterDie* hook = onCharacterDie.get()) {
            hook->Die();
            return;
        }
    }
    CharacterIdleController::Step();
}

void CharacterCanDieController::ChangeAnimation(CharacterState state) {
    if (state == CharacterState::Die) {
        isAutoDestroy = true;
        return;
    }
    CharacterIdleController::ChangeAnimation(state);
}

}  // namespace Drovik::Base::Character
