#pragma once
#include <string>

#include "battle/BaseCharaterController.h"
#include "battle/IFighter.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace Drovik::Base::Character {

/// Handles Attack: plays "attack" fitted into the fighter's interval, hits at its "Attack"
/// event and returns to Idle when it completes. Without an animation player it hits and
/// ends at once.
class CharacterFighter : public BaseCharaterController {
public:
    std::string animAttack = "attack";
    engine::Ref<IFighter> fighter;

    /// Stored only when the animation exists.
    void SetAnimAttack(const std::string& name);
    /// The `IFighter` of the own object, looked up until found.
    IFighter* Fighter();

    bool CheckCanChangeState(CharacterState /*state*/) override { return true; }

    /// `direction` is where the target lies; the animation does not turn by it.
    virtual void StartAttack(engine::Vector3 direction);
    virtual void HandleEndAttack();
    /// The hit itself.
    virtual void Attack() = 0;

protected:
    void Awake() override { Register(CharacterState::Attack); }
};

}  // namespace Drovik::Base::Character
