#include "modes/CrystalShipSail.h"

#include "battle/EntityController.h"
#include "battle/HPBar.h"
#include "battle/MoveController.h"
#include "engine/Node.h"

namespace Drovik {

void CrystalShipSail::FixedUpdate() {
    auto* entity = GetComponent<EntityController>();
    const HPBar* bar = entity ? entity->hpController.get() : nullptr;
    if (bar && bar->isDie()) return;
    // Through the mover, so slowing effects reach it.
    if (auto* mover = GetComponent<MoveController>()) mover->Move(engine::Vector3::right());
}

}  // namespace Drovik
