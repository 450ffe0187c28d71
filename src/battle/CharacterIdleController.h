#pragma once
#include <vector>

#include "battle/BaseCharaterController.h"
#include "battle/IOnCharacterIdle.h"
#include "engine/Ref.h"

namespace Drovik::Base::Character {

/// Handles Idle: plays "Idle" and feeds the object's idle hooks every physics step.
class CharacterIdleController : public BaseCharaterController {
public:
    std::vector<engine::Ref<IOnCharacterIdle>> onCharacterIdles;

    void SetState(CharacterState state) override { ChangeAnimation(state); }
    bool CheckCanChangeState(CharacterState /*state*/) override { return true; }

protected:
    /// Registers the handled states and collects the hooks; subclasses extend it.
    void Awake() override;
    void FixedUpdate() override { Step(); }
    /// The per-step work of the current state; subclasses extend it.
    virtual void Step();
    virtual void ChangeAnimation(CharacterState state);
};

}  // namespace Drovik::Base::Character
