#pragma once
#include "battle/SkillShotController.h"
#include "engine/ParticleSystem.h"

/// The player's attack speed at 150 % for the row's duration. A boost still running when the
/// component goes (the main ship is recycled at every level start) is taken back then, so no
/// level starts with a boost nobody will end.
class AttackSpeedSkillController : public SkillShotController {
public:
    static constexpr int32_t BOOSTED = 150;
    static constexpr int32_t NORMAL = 100;

    /// Seconds left of the boost.
    float time = 0;
    /// A boost is in force.
    bool isUpdateStat = false;
    engine::Ref<engine::ParticleSystem> spdEffect;

    void UseSkill(const std::vector<EntityController*>& list, int32_t index) override;

protected:
    /// Replaces the base active phase: counts the boost down and ends it.
    void Update() override;
    void OnDisable() override;

private:
    void SetAttackSpeed(int32_t percent);
    void EndBoost();
};
