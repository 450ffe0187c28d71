/*
 * Drives the siege base's gun slots and particle effects through lists of references, passing over
 * those that no longer resolve.
 */
#include "modes/BaseSiegeController.h"

#include "battle/EntityController.h"
#include "engine/ParticleSystem.h"
#include "modes/SlotSiege.h"

namespace Drovik {

void BaseSiegeController::Init() {
    for (const auto& ref : slotSiege)
        if (SlotSiege* slot = ref.get()) slot->CreateGunBarrel();
}

void BaseSiegeController::PlayEffect() {
    for (const auto& ref : effects)
        if (engine::ParticleSystem* effect = ref.get()) effect->Play();
}

// A slot without a live gun is left out, so an index in the result need not match the slot's
// index.
std::vector<EntityController*> BaseSiegeController::Guns() const {
    std::vector<EntityController*> guns;
    for (const auto& ref : slotSiege)
        if (SlotSiege* slot = ref.get())
            if (EntityController* gun = slot->gun.get()) guns.push_back(gun);
    return guns;
}

}  // namespace Drovik
