#pragma once
#include <vector>

#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"

class EntityController;

namespace Drovik {

/// Refreshes the stats of a fixed list of entities (set in the scene) once, when it first
/// starts, in list order.
class FleetAircraftController : public _BaseBehaviour {
public:
    std::vector<engine::Ref<EntityController>> listEntity;

protected:
    void Start() override;
};

}  // namespace Drovik
