/*
 * Points each drone that still exists at the first listed target; an empty list leaves their
 * targets unchanged.
 */
#include "battle/DroneSkillController.h"

#include "battle/EntityController.h"

void DroneSkillController::UseSkill(const std::vector<EntityController*>& list, int32_t /*index*/) {
    if (list.empty()) return;
    for (const auto& ref : listDrone)
        if (VillanAircraftMovement* drone = ref.get()) drone->SetTarget(&list.front()->transform());
}
