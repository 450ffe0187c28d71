/*
 * Links a state handler to the state machine and the animation player on its own object. Both are
 * looked up on first use and kept. Without a machine, requests do nothing and the state reads as
 * Idle.
 */
#include "battle/BaseCharaterController.h"

#include "engine/Log.h"
#include "engine/Node.h"

IAnimation* BaseCharaterController::Animator() {
    // A failed lookup is not remembered, so a player added later is still found.
    if (!animator && node()) animator = engine::Ref<IAnimation>(node()->GetComponent<IAnimation>());
    return animator.get();
}

void BaseCharaterController::Register(CharacterState state) {
    if (CharateterStateController* machine = Main()) machine->AddCharaterState(state, this);
    else engine::Log::Error("No CharateterStateController for " + CharacterStateName(state));
}

CharacterState BaseCharaterController::CurrentState() {
    CharateterStateController* machine = Main();
    return machine ? machine->CurrentState() : CharacterState::Idle;
}

void BaseCharaterController::Request(CharacterState state) {
    if (CharateterStateController* machine = Main()) machine->SetState(state);
}

void BaseCharaterController::OnDestroy() {
    // Uses the stored machine without a new lookup: a handler that never found one has nothing to
    // unregister.
    if (CharateterStateController* machine = main.get()) machine->RemoveCharaterState(this);
}
