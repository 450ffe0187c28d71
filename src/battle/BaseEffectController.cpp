/*
 * Rolls the chance of each listed battle effect and either refreshes it on the target or adds it
 * as a new component. The attack and last-hit hooks both go through ApplyFight, which sends one
 * list to the target and the other to the carrier.
 */
#include "battle/BaseEffectController.h"

#include "battle/EffectAttackController.h"
#include "battle/EffectBattleController.h"
#include "battle/EffectLastHitController.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/World.h"

void BaseEffectController::ActiveEffects(engine::Node* target,
                                         const std::optional<std::vector<std::shared_ptr<BattleEffectInfo>>>& effects) {
    if (!effects || !target) return;
    // Taken once before the loop, so an effect added by this call is not seen as present by a
    // later entry of the same list.
    const std::vector<EffectBattleController*> present = target->GetComponents<EffectBattleController>();
    for (const auto& entry : *effects) {
        if (!entry) continue;
        // The roll lies between 1 and 100, so 100 percent always passes and a value below 1 never
        // does.
        if (engine::Random::Current().Range(1.0f, 100.0f) > entry->percentEffect) continue;
        for (EffectBattleController* controller : present) {
            if (controller->EffectName() != entry->nameEffect) continue;
            controller->ResetTime();
            return;
        }
        target->AddComponent<EffectBattleController>()->SetInfo(entry);
    }
}

void BaseEffectController::ApplyFight(const std::shared_ptr<FightBattleEffectInfo>& fight, engine::Node* target) {
    if (!fight) {
        world().Destroy(this);
        return;
    }
    ActiveEffects(target, fight->attackEffects);
    ActiveEffects(node(), fight->buffEffects);
}

void EffectAttackController::MoreAttack(engine::Node* target, const RealDamge& /*damage*/) {
    ApplyFight(fightBattleEffect, target);
}

void EffectLastHitController::LastHit(engine::Node* target) { ApplyFight(fightBattleEffect, target); }
