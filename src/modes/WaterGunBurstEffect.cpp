/*
 * Heals the ship once as the effect starts and then removes itself. With 200 hit points and a
 * percentage of 10, the heal is 200 * 10 / 100 = 20, and that amount is also shown as a
 * water-coloured number.
 */
#include "modes/WaterGunBurstEffect.h"

#include "battle/EntityController.h"
#include "battle/HPBar.h"
#include "battle/TextAnim.h"
#include "battle/WholePart.h"
#include "battle/effects/VFXController.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/NumberHelper.h"
#include "engine/World.h"

namespace Drovik {

void WaterGunBurstEffect::Start() {
    EntityController* entity = Entity();
    HPBar* bar = entity ? entity->hpController.get() : nullptr;
    if (bar) {
        const BigInteger heal = bar->HP() * WholePart(statEffect()) / 100;
        EventController::RaiseEvent(EventName::HP_UP_EFFECT);
        entity->Heal(heal);
        VFXController* effects = VFXController::Instance();
        if (TextAnim* number =
                effects ? effects->PlayDamgeEffect(node()->transform().position(), NumberHelper::ToStringValue(heal))
                        : nullptr)
            number->SetColorWater();
    }
    // Runs on every path, so an effect without an entity or health bar also ends here.
    world().Destroy(this);
}

}  // namespace Drovik
