#pragma once
#include "battle/SkillShotController.h"

/// A coin toss: half the uses fire nothing (the cool-down starts all the same), the other half
/// three projectiles together along the line to the first target.
class CannonController : public SkillShotController {
public:
    static constexpr int32_t SHELLS = 3;
    void UseSkill(const std::vector<EntityController*>& list, int32_t index) override;
};
