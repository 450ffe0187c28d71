#pragma once
#include "battle/CharacterState.h"

/// A handler of one or more character states.
class ICharacterState {
public:
    virtual ~ICharacterState() = default;
    /// The entry action of `state`.
    virtual void SetState(CharacterState state) = 0;
    /// Asked of the current handler before the machine leaves for `state`.
    virtual bool CheckCanChangeState(CharacterState state) = 0;
};
