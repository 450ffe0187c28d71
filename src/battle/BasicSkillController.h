#pragma once
#include "battle/SkillShotController.h"

/// One projectile at each entry of the target list.
class BasicSkillController : public SkillShotController {
public:
    void UseSkill(const std::vector<EntityController*>& list, int32_t index) override;
};
