#pragma once
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/SplineFollower.h"
#include "modes/AircraftSlot.h"

/// An aircraft's flight along its slot's path. So far the slot binding the merge board makes.
class AircraftMovement : public Drovik::_BaseBehaviour {
public:
    engine::Ref<engine::SplineFollower> splineFollower;

    /// The follower flies the slot's path from now on.
    void SetSlot(Drovik::AircraftSlot* slot) {
        engine::SplineFollower* follower = splineFollower.get();
        if (follower && slot) follower->SetSpline(slot->splineComputer.get());
    }
};
