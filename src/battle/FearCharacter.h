#pragma once
#include "battle/CharacterController.h"
#include "engine/Vector3.h"

/// Adds Fear: while fleeing, the character moves along `fearDirection` and only death or the
/// end of the fear lets it change state.
class FearCharacter : public Drovik::Base::Character::CharacterController {
public:
    bool isEnd = false;
    engine::Vector3 fearDirection;

    /// A non-zero direction starts the fear (when not fleeing already); zero, or a second
    /// direction while fleeing, ends it and returns to Idle.
    void SetFearDirection(engine::Vector3 value);

    void SetState(CharacterState state) override;
    bool CheckCanChangeState(CharacterState state) override;
    void OnPoolReset() override;

protected:
    void Awake() override;
    void Step() override;
};
