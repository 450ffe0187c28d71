/*
 * Asks each listed entity to update its stats, skipping references that give null.
 */
#include "state/FleetAircraftController.h"

#include "battle/EntityController.h"

namespace Drovik {

void FleetAircraftController::Start() {
    for (const auto& ref : listEntity)
        if (EntityController* entity = ref.get()) entity->UpdateStats();
}

}  // namespace Drovik
