#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/IController.h"
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "modes/WaveData.h"

class EntityController;

namespace Drovik {

/// The waves of a level: the live enemies the battle fights against and the end-of-wave test.
/// So far the part the battle engine calls; spawning and the wave flow come with the levels.
class WaveController : public _BaseBehaviour, public IController {
public:
    /// The live enemies of the current wave or expedition.
    std::vector<engine::Ref<EntityController>> enemies;
    /// The row of the running level; none before the first level starts.
    std::shared_ptr<WaveData> waveData;
    /// Expedition state.
    int32_t expeditionLevel = 0;
    /// The spawning routine still has enemies to place.
    bool isSpawningWave = false;

    void LocateController() override;
    bool IsActive() const { return node() && node()->activeSelf(); }

    /// Removes the entity from `enemies` when it is there.
    void RemoveEnemy(EntityController* entity);
    /// With no enemy left and none to come, the wave is cleared: the daily quest counts it and
    /// the next wave starts.
    void CheckWin();
};

}  // namespace Drovik
