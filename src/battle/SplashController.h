#pragma once
#include <cstdint>
#include <vector>

#include "battle/IGetTargetsAuto.h"
#include "battle/MeleeController.h"

/// The area a bullet leaves where it ends: strikes every allowed entity within its record's
/// range, as often as its record's attack speed allows. It looks for its targets itself every
/// frame (the finders of the scene gathered their takers before it existed).
class SplashController : public MeleeController, public IGetTargetsAuto {
public:
    float MinTargetRange() override { return minAttackRange(); }
    float MaxTargetRange() override { return maxAttackRange(); }
    /// Every entity in range.
    int32_t numTarget() override { return -1; }
    void GetTarget(const std::vector<EntityController*>& entities) override;

protected:
    void Update() override;
};
