#pragma once
#include <cstdint>
#include <vector>

#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"

class EntityController;

namespace engine {
class Node;
}

namespace Drovik {

/// The boss's escort: the points it sails at, carried along with the boss template, and the
/// ships spawned at them for the current boss.
class BossFleetController : public _BaseBehaviour {
public:
    /// The escort points; escort ship i takes point i.
    std::vector<engine::Ref<engine::Node>> listTrans;
    /// The escort spawned last.
    std::vector<engine::Ref<EntityController>> listFleet;

    /// Spawns `count` ranged escort ships of the level's enemy row under the boss's parent and
    /// adds them to the wave. A count beyond the escort points is cut to them (logged).
    void SetData(int32_t count);
};

}  // namespace Drovik
