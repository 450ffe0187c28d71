#pragma once
#include <string>
#include <vector>

#include "battle/SkillShotController.h"
#include "engine/Routine.h"

/// Streaks fly up from the muzzle, then one projectile falls from above the screen onto each
/// entry of the target list, 0.1 real seconds apart (a target listed twice is hit twice). No
/// active phase.
class BulletRainController : public SkillShotController {
public:
    static constexpr float FALL_DELAY = 0.2f;
    static constexpr float FALL_GAP = 0.1f;
    static constexpr float STREAK_SPREAD = 0.4f;

    /// Template of the streaks (visuals only).
    std::string blankBullet;

    void GetTarget(const std::vector<EntityController*>& list) override;

private:
    engine::Routine Launch(int32_t count);
    engine::Routine Fall(std::vector<engine::Ref<EntityController>> targets);
};
