#pragma once
#include "battle/SkillShotController.h"

/// A ring of ten projectiles around the ship every cool-down of real time, whether or not an
/// enemy is in reach and whatever the ship's level. The base trigger also works on the same
/// cool-down (in scaled time) on frames with targets, without firing.
class ArcSkillController : public SkillShotController {
public:
    static constexpr float RING_STEP = 0.1f;

    void GetTarget(const std::vector<EntityController*>& list) override { SkillShotController::GetTarget(list); }
    /// The ring: one projectile at each tenth of the circle, flying outward.
    void FireRing();

protected:
    /// Replaces the base active phase with the real-time cool-down.
    void Update() override;
};
