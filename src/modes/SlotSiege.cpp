/*
 * Makes the slot's gun on the first call and only refreshes it on later ones, so a living gun is
 * not entered in the wave's enemies twice.
 */
#include "modes/SlotSiege.h"

#include "battle/EntityController.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "modes/WaveController.h"

namespace Drovik {

void SlotSiege::CreateGunBarrel() {
    if (EntityController* made = gun.get()) {
        made->InitStats();
        made->UpdateStats();
        made->ResetEntity();
        return;
    }
    engine::Node* instance = gunBarrel.empty() ? nullptr : world().templates().Instantiate(gunBarrel, node());
    auto* entity = instance ? instance->GetComponent<EntityController>() : nullptr;
    if (!entity) {
        engine::Log::Error("SlotSiege: the gun template \"" + gunBarrel + "\" has no EntityController");
        // An instance that cannot serve as a gun is destroyed rather than left under the slot; gun
        // stays empty, so the next call tries again.
        if (instance) world().Destroy(instance);
        return;
    }
    gun = entity;
    if (Drovik::WaveController* waves = Wave()) waves->enemies.emplace_back(entity);
    entity->InitStats();
    entity->UpdateStats();
}

}  // namespace Drovik
