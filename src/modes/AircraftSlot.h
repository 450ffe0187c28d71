#pragma once
#include "battle/EntityController.h"
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/SplineComputer.h"

namespace Drovik {

/// One flight slot of the fleet: the path its aircraft follows.
class AircraftSlot : public _BaseBehaviour {
public:
    engine::Ref<engine::SplineComputer> splineComputer;
    engine::Ref<EntityController> aircraft;

    bool IsEmpty() const { return !aircraft.get(); }
};

}  // namespace Drovik
