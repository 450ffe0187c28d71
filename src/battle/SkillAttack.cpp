/*
 * Gives a hit target a battle effect by chance, and passes the ability on to a fired bullet as an
 * active component that shares the same info record.
 */
#include "battle/SkillAttack.h"

#include "battle/EffectBattleController.h"
#include "battle/IDamageEffect.h"
#include "battle/RealDamge.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"

void SkillAttack::MoreAttack(engine::Node* target, const RealDamge& damage) {
    if (!isActive || !info || !info->attackEffect || !target) return;
    // The draw from 1 to 100 must not exceed `percentEffect`: 100 lets every hit through, 30 those
    // that draw up to 30, and a value below 1 none.
    if (engine::Random::Current().Range(1.0f, 100.0f) > info->attackEffect->percentEffect) return;
    for (EffectBattleController* present : target->GetComponents<EffectBattleController>()) {
        if (present->EffectName() != info->attackEffect->nameEffect) continue;
        // An effect of the same name only starts its time again; it keeps the damage of the hit
        // that first added it.
        present->ResetTime();
        return;
    }
    auto* effect = target->AddComponent<EffectBattleController>();
    // Copied, because the effect can run after the caller's `damage` is gone.
    const RealDamge dealt = damage;
    effect->SetCustomEffect([dealt](engine::Node* object) {
        for (IDamageEffect* taker : object->GetComponents<IDamageEffect>()) taker->SetRealDamage(dealt);
    });
    effect->SetInfo(info->attackEffect);
}

void SkillAttack::OnShoot(engine::Node* bullet, engine::Transform* /*target*/, RealDamge& /*realDamage*/) {
    engine::Log::Info("OnShoot");
    if (!isActive || !bullet) return;
    engine::Log::Info("OnShoot");
    auto* carried = bullet->AddComponent<SkillAttack>();
    carried->info = info;
    carried->ActiveEffect();
}
