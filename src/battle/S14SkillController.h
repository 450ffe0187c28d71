#pragma once
#include "battle/SkillShotController.h"

/// A full circle of 15 projectiles, 24 degrees apart, each aimed at a list entry in turn (the
/// first target once the list runs out), carrying the aircraft-borne skill damage.
class S14SkillController : public SkillShotController {
public:
    static constexpr int32_t PROJECTILES = 15;
    static constexpr float STEP_DEGREES = 24;

    void UseSkill(const std::vector<EntityController*>& list, int32_t index) override;
};
