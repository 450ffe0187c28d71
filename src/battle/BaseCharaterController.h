#pragma once
#include "battle/BaseMainComponent.h"
#include "battle/CharateterStateController.h"
#include "battle/IAnimation.h"
#include "battle/ICharacterState.h"
#include "engine/Ref.h"

/// A state handler: drives the state machine of its own object and plays through the
/// object's animation player, if it has one. It unregisters itself when destroyed.
class BaseCharaterController : public Drovik::Base::Controller::BaseMainComponent<CharateterStateController>,
                               public ICharacterState {
public:
    engine::Ref<IAnimation> animator;

    /// The stored player, or the first `IAnimation` of the own object; none when it has none.
    IAnimation* Animator();

    void SetState(CharacterState state) override = 0;
    bool CheckCanChangeState(CharacterState state) override = 0;

protected:
    /// Registers this handler for `state` on the own machine; logged when there is none.
    void Register(CharacterState state);
    /// The own machine's state; Idle without a machine.
    CharacterState CurrentState();
    /// Requests `state` of the own machine.
    void Request(CharacterState state);
    void OnDestroy() override;
};
