/*
 * Adds a fleeing state on top of the base character. SetFearDirection stores the heading and
 * requests the state, Step then moves along that heading instead of running the base step, and
 * CheckCanChangeState holds the state until isEnd is set. A pool reset clears both heading and
 * flag, so no fear carries over into the next life.
 */
#include "battle/FearCharacter.h"

void FearCharacter::Awake() {
    CharacterController::Awake();
    Register(CharacterState::Fear);
}

void FearCharacter::SetFearDirection(engine::Vector3 value) {
    fearDirection = value;
    if (value != engine::Vector3::zero() && CurrentState() != CharacterState::Fear) {
        // The flag is written before the request, so a state check made during the request already
        // sees the new value; the branch below relies on this to get from Fear to Idle.
        isEnd = false;
        Request(CharacterState::Fear);
    } else {
        isEnd = true;
        Request(CharacterState::Idle);
    }
}

void FearCharacter::SetState(CharacterState state) {
    // Fear plays no animation of its own here: the character only turns to its heading.
    if (state == CharacterState::Fear) Turn(fearDirection);
    else ChangeAnimation(state);
}

bool FearCharacter::CheckCanChangeState(CharacterState state) {
    const CharacterState current = CurrentState();
    if (current == CharacterState::Die) return false;
    if (current == CharacterState::Fear) return isEnd || state == CharacterState::Die;
    return true;
}

void FearCharacter::OnPoolReset() {
    CharacterController::OnPoolReset();
    fearDirection = {};
    isEnd = false;
}

void FearCharacter::Step() {
    if (CurrentState() == CharacterState::Fear) {
        if (::MoveController* mover = MoveController()) mover->Move(fearDirection);
        return;
    }
    CharacterController::Step();
}
