#include "battle/CharacterCanDieController.h"

#include "engine/Node.h"

namespace Drovik::Base::Character {

void CharacterCanDieController::Awake() {
    CharacterIdleController::Awake();
    Register(CharacterState::Die);
    onCharacterDie = engine::Ref<IOnCharacterDie>(node()->GetComponent<IOnCharacterDie>());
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
