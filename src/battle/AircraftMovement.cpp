#include "battle/AircraftMovement.h"

#include "modes/AircraftSlot.h"

void AircraftMovement::SetSlot(Drovik::AircraftSlot* slot) {
    engine::SplineFollower* follower = splineFollower.get();
    if (follower && slot) follower->SetSpline(slot->splineComputer.get());
}
