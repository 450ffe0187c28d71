#pragma once
#include <unordered_map>

#include "battle/CharacterState.h"
#include "battle/ICharacterState.h"
#include "engine/Component.h"

/// A character's state machine: the current state and the handler registered for each state.
/// Handlers are components of the same object, so they are held as plain pointers for the
/// object's lifetime; a handler removes itself when it is destroyed.
class CharateterStateController : public engine::Component {
public:
    CharacterState currentState = CharacterState::Idle;
    std::unordered_map<CharacterState, ICharacterState*> dic_CharaterState;
    ICharacterState* currentCharacter = nullptr;

    /// Stores `character` for `state`, replacing the handler stored before.
    void AddCharaterState(CharacterState state, ICharacterState* character);
    /// Forgets every state `character` handles; it stops being the current handler too.
    void RemoveCharaterState(ICharacterState* character);
    /// The guarded transition: an unregistered state is logged, the current state is never
    /// re-entered, and the current handler may refuse.
    void SetState(CharacterState state);
    CharacterState CurrentState() const { return currentState; }
};
