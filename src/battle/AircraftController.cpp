/*
 * Finds the aircraft's entity and gun on demand and copies its role tags from the catalogue once,
 * in Start. The entity's id must therefore be set before Start runs.
 */
#include "battle/AircraftController.h"

#include "battle/EntityController.h"
#include "battle/ShootController.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "features/aircraft/AircraftConfig.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"

EntityController* AircraftController::entity() const { return node()->GetComponent<EntityController>(); }

ShootController* AircraftController::shoot() const { return node()->GetComponentInChildren<ShootController>(); }

void AircraftController::Start() {
    const EntityController* owner = entity();
    auto config = Config();
    const Drovik::AircraftConfig* table =
        config && config->dataConfig ? config->dataConfig->aircraftConfig.get() : nullptr;
    const std::vector<Drovik::AircraftTags>* found = table && owner ? table->GetAircraftTags(owner->id) : nullptr;
    // No table, no entity and an unknown id all land here, leaving `tags` as it was.
    if (!found) {
        engine::Log::Error(name() + ": no aircraft row for its id; it flies without role tags");
        return;
    }
    tags = *found;
}
