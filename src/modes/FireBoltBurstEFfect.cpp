/*
 * Runs a burn on two countdowns: Update lowers both by frame time and destroys the effect once
 * time drops below zero, while FixedUpdate deals a hit when tick has.
 */
#include "modes/FireBoltBurstEFfect.h"

#include <memory>

#include "battle/EntityController.h"
#include "battle/HPBar.h"
#include "battle/RealDamge.h"
#include "battle/TextAnim.h"
#include "battle/WholePart.h"
#include "battle/effects/VFXController.h"
#include "core/NumberHelper.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Drovik {

void FireBoltBurstEFfect::Update() {
    time -= engine::Time::deltaTime();
    tick -= engine::Time::deltaTime();
    if (time < 0) world().Destroy(this);
}

void FireBoltBurstEFfect::FixedUpdate() {
    if (tick >= 0) return;
    EntityController* entity = Entity();
    HPBar* bar = entity ? entity->hpController.get() : nullptr;
    if (bar) {
        auto burn = std::make_shared<RealDamge>();
        // Multiplying first keeps the percentage from vanishing in whole-number division: 250 hit
        // points at 3 percent give 750 / 100 = 7.
        burn->physicDamage = bar->HP() * WholePart(statEffect()) / 100;
        burn->textDamgeEffect = static_cast<ITextDamageEffect*>(this);
        entity->Hit(*burn);
    }
    // Reloaded even without a target, so the next attempt waits a full interval.
    tick = perTick;
}

void FireBoltBurstEFfect::PlayTextEffect(const BigInteger& damage, engine::Vector3 /*pos*/) {
    VFXController* effects = VFXController::Instance();
    TextAnim* number =
        effects ? effects->PlayDamgeEffect(node()->transform().position(), NumberHelper::ToStringValue(damage)) : nullptr;
    if (number) number->SetColorFire();
}

}  // namespace Drovik
