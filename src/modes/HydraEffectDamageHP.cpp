/*
 * Limits a hit to about a third of the hit points and turns lost thirds into lost heads, which the
 * controller counts. EffectDamage answers with a zero or negative correction.
 */
#include "modes/HydraEffectDamageHP.h"

#include "battle/EntityController.h"
#include "battle/HPBar.h"
#include "battle/RealDamge.h"
#include "engine/ParticleSystem.h"
#include "modes/HydraController.h"

namespace Drovik {

BigInteger HydraEffectDamageHP::EffectDamage(const RealDamge& damage) {
    HydraController* owner = hydra.get();
    EntityController* entity = owner ? owner->Entity() : nullptr;
    HPBar* bar = entity ? entity->hpController.get() : nullptr;
    if (!bar) return BigInteger();
    const BigInteger raw = damage.physicDamage + damage.magicDamage + damage.pureDamage;
    const BigInteger cap = Third(bar->HP());
    // With 300 hit points the cap is 303 / 3 = 101, so a hit of 150 gives -49.
    return raw <= cap ? BigInteger() : cap - raw;
}

void HydraEffectDamageHP::OnFollowHP(const BigInteger& currentHP, const BigInteger& HP) {
    HydraController* owner = hydra.get();
    if (!owner) return;
    const BigInteger third = Third(HP);
    const BigInteger two = HP - third;
    int32_t wanted = 0;
    // With 300 hit points, 98 or less wants one head and 199 or less wants two.
    if (currentHP <= two - third) wanted = 1;
    else if (currentHP <= two) wanted = 2;
    else return;
    bool loseHead = false;
    owner->SetupNumHead(wanted, loseHead);
    if (!loseHead) return;
    const int32_t index = owner->numHead - 1;
    if (index >= 0 && index < static_cast<int32_t>(headDeadVfx.size()))
        if (engine::ParticleSystem* effect = headDeadVfx[index].get()) effect->Play();
}

}  // namespace Drovik
