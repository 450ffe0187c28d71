/*
 * Moves a character through its parent object: SetDirection stores the heading and turns the
 * object, and in the Move state Step hands that heading to the parent's mover and then to the
 * optional hook. Steps in other states go to the base class. Entering a state other than Move
 * zeroes the heading through ChangeAnimation.
 */
#include "battle/CharacterController.h"

#include "engine/Log.h"
#include "engine/Node.h"

namespace Drovik::Base::Character {

void CharacterController::Awake() {
    CharacterCanDieController::Awake();
    Register(CharacterState::Move);
    onCharacterMove = engine::Ref<IOnCharacterMove>(node()->GetComponent<IOnCharacterMove>());
}

::MoveController* CharacterController::MoveController() {
    // A failed lookup is not cached, so a later call tries again once there is a parent.
    if (!moveController) {
        engine::Node* parent = node() ? node()->parent() : nullptr;
        if (!parent) {
            engine::Log::Error("A moving character needs a parent object: " + node()->name());
            return nullptr;
        }
        moveController = engine::Ref<::MoveController>(parent->GetOrAddComponent<::MoveController>());
    }
    return moveController.get();
}

void CharacterController::Turn(engine::Vector3 value) {
    if (value != engine::Vector3::zero()) transform().SetUp(value);
}

void CharacterController::SetDirection(engine::Vector3 value) {
    direction = value;
    if (value != engine::Vector3::zero()) Turn(value);
    else moveState = MoveState::None;
}

void CharacterController::OnPoolReset() {
    CharacterCanDieController::OnPoolReset();
    direction = {};
    moveState = MoveState::None;
}

void CharacterController::Step() {
    if (CurrentState() == CharacterState::Move) {
        if (::MoveController* mover = MoveController()) mover->Move(direction);
        // The hook runs after the mover, and still runs when there is no mover.
        if (IOnCharacterMove* hook = onCharacterMove.get()) hook->OnMove(direction);
        return;
    }
    CharacterCanDieController::Step();
}

void CharacterController::ChangeAnimation(CharacterState state) {
    // The heading is left alone here, so it may be set before or after Move is entered.
    if (state == CharacterState::Move) return;
    SetDirection(engine::Vector3::zero());
    if (state == CharacterState::Die) {
        isAutoDestroy = true;
        return;
    }
    CharacterIdleController::ChangeAnimation(state);
}

}  // namespace Drovik::Base::Character
