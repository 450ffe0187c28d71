#pragma once
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/SplineFollower.h"

namespace Drovik {
class AircraftSlot;
}

/// An aircraft's flight along its slot's path: the slot binding the merge board makes and the
/// fly-speed bonus a wind burst gives.
class AircraftMovement : public Drovik::_BaseBehaviour {
public:
    engine::Ref<engine::SplineFollower> splineFollower;
    /// Percent added to the fly speed.
    float increaseMoveSpeed = 0;

    void SetIncreaseMoveSpeed(float increase) { increaseMoveSpeed = increase; }

    /// The follower flies the slot's path from now on.
    void SetSlot(Drovik::AircraftSlot* slot);
};
