#pragma once
#include <vector>

#include "battle/SkillShotController.h"
#include "battle/VillanAircraftMovement.h"

/// Sends the ship's drones after the first target.
class DroneSkillController : public SkillShotController {
public:
    std::vector<engine::Ref<VillanAircraftMovement>> listDrone;

    void UseSkill(const std::vector<EntityController*>& list, int32_t index) override;
};
