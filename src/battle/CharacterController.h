#pragma once
#include "battle/CharacterCanDieController.h"
#include "battle/IOnCharacterMove.h"
#include "battle/MoveController.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace Drovik::Base::Character {

/// Adds Move: while moving, the parent object's mover steps along `direction` every physics
/// step. The character object of a mover must have a parent.
class CharacterController : public CharacterCanDieController {
public:
    enum class MoveState : int32_t { Up = 0, Down = 1, Left = 2, Right = 3, None = 4 };

    engine::Ref<IOnCharacterMove> onCharacterMove;
    engine::Ref<::MoveController> moveController;
    MoveState moveState = MoveState::None;
    engine::Vector3 direction;

    /// Stores the direction and turns the object's up axis to it (a zero one leaves the turn).
    virtual void SetDirection(engine::Vector3 value);
    engine::Vector3 Direction() const { return direction; }
    /// The parent object's mover, added to the parent when it has none; none without a parent.
    ::MoveController* MoveController();
    void OnPoolReset() override;

protected:
    void Awake() override;
    void Step() override;
    void ChangeAnimation(CharacterState state) override;
    /// Turns the object's up axis to `value` when it is not zero.
    void Turn(engine::Vector3 value);
};

}  // namespace Drovik::Base::Character
