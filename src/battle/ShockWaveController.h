#pragma once
#include <string>

#include "battle/SkillShotController.h"

/// A shock wave where the ship is, and every merge ship attacks twice as fast for 4 s.
class ShockWaveController : public SkillShotController {
public:
    static constexpr float HASTE_SECONDS = 4;
    static constexpr float HASTE_FACTOR = 2;

    /// Template of the particles shown on each hastened merge ship.
    std::string effect;

    void UseSkill(const std::vector<EntityController*>& list, int32_t index) override;
};
