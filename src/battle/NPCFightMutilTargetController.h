#pragma once
#include "battle/NPCFighterController.h"

/// A fighter that always takes every target it is fed, faces the middle one and keeps its
/// list after the attack.
class NPCFightMutilTargetController : public NPCFighterController {
public:
    void GetTarget(const std::vector<EntityController*>& entities) override;
    void SetState(CharacterState state) override;
    void Attack() override;
    /// No idle pruning.
    void Idle() override {}
};
