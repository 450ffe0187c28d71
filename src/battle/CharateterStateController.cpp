/*
 * Decides which handler runs a character: handlers register per state, and SetState asks the
 * current one for leave before the next takes over.
 */
#include "battle/CharateterStateController.h"

#include "engine/Log.h"

void CharateterStateController::AddCharaterState(CharacterState state, ICharacterState* character) {
    dic_CharaterState[state] = character;
}

void CharateterStateController::RemoveCharaterState(ICharacterState* character) {
    // One handler may be stored under several states, so the whole map is searched by value.
    std::erase_if(dic_CharaterState, [character](const auto& entry) { return entry.second == character; });
    if (currentCharacter == character) currentCharacter = nullptr;
}

void CharateterStateController::SetState(CharacterState state) {
    auto it = dic_CharaterState.find(state);
    if (it == dic_CharaterState.end() || !it->second) {
        engine::Log::Error("Don't Add State " + CharacterStateName(state));
        return;
    }
    if (state == currentState) return;
    if (currentCharacter && !currentCharacter->CheckCanChangeState(state)) return;
    // State and handler are switched before the call, so a handler that reads the machine inside
    // its SetState sees the new state.
    currentState = state;
    currentCharacter = it->second;
    currentCharacter->SetState(state);
}
