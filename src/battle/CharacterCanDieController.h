#pragma once
#include "battle/CharacterIdleController.h"
#include "battle/IOnCharacterDie.h"
#include "battle/IOnDie.h"
#include "core/IAutoDestroy.h"
#include "engine/IPoolReset.h"
#include "engine/Ref.h"

namespace Drovik::Base::Character {

/// Adds Die, which is final: the entity's death requests it, and the object may then be
/// recycled at once by its auto-destroy.
class CharacterCanDieController : public CharacterIdleController,
                                  public Drovik::IAutoDestroy,
                                  public IOnDie,
                                  public engine::IPoolReset {
public:
    bool isAutoDestroy = false;
    engine::Ref<IOnCharacterDie> onCharacterDie;

    bool CheckCanChangeState(CharacterState /*state*/) override { return CurrentState() != CharacterState::Die; }
    bool IsAutoDestroy() const override { return isAutoDestroy; }
    float TimeCountDestroy() const override { return 0; }
    void OnDie() override { Request(CharacterState::Die); }
    /// For animation events: lets the object go.
    void EndAnimDie() { isAutoDestroy = true; }
    /// A pooled ship comes back afloat: not dying, not to be recycled.
    void OnPoolReset() override;

protected:
    void Awake() override;
    void Step() override;
    void ChangeAnimation(CharacterState state) override;
};

}  // namespace Drovik::Base::Character
