#pragma once
#include <vector>

#include "battle/CharacterFighter.h"
#include "battle/IGetTargetsAuto.h"
#include "battle/IOnCharacterIdle.h"
#include "engine/Node.h"
#include "engine/Ref.h"

/// The fighter behaviour of the player's side and the NPCs: keeps the targets it is fed and
/// attacks them all through the Attack state, with the ranges and count of the fighter on
/// its object. While idle it drops a first target it can no longer fight.
class NPCFighterController : public Drovik::Base::Character::CharacterFighter,
                             public IGetTargetsAuto,
                             public Drovik::Base::Character::IOnCharacterIdle {
public:
    std::vector<engine::Ref<engine::Node>> targets;

    /// The targets, a destroyed first one dropped first.
    const std::vector<engine::Ref<engine::Node>>& Targets();

    void SetState(CharacterState state) override;
    /// Every target at once; the list is then cleared.
    void Attack() override;
    int32_t numTarget() override;
    void GetTarget(const std::vector<EntityController*>& entities) override;
    float MinTargetRange() override;
    float MaxTargetRange() override;
    void Idle() override;

protected:
    /// The live targets' transforms.
    std::vector<engine::Transform*> TargetTransforms() const;
    /// From the character to the target at `index`; zero without one.
    engine::Vector3 DirectionTo(size_t index) const;
};
