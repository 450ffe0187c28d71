/*
 * Delivers melee hits through the AttackerController beside it, and passes the record's battle
 * effects on at each level change.
 */
#include "battle/MeleeController.h"

#include "battle/EffectAttackController.h"
#include "engine/Log.h"

AttackerController* MeleeController::attacker() {
    // An empty result is not remembered as final, so an attacker added later is found on the next
    // call.
    if (!m_attacker) m_attacker = GetComponent<AttackerController>();
    return m_attacker.get();
}

void MeleeController::Attack(engine::Transform* target, std::shared_ptr<RealDamge> damage, bool /*isMiss*/) {
    if (!target || !damage) return;
    AttackerController* hitter = attacker();
    if (!hitter) {
        engine::Log::Error(name() + ": no AttackerController to deliver the hit");
        return;
    }
    hitter->AttackTarget(target->node(), *damage);
}

void MeleeController::OnUpLevel(int32_t level) {
    FightController<FightInfo>::OnUpLevel(level);
    // The base has handled the level first; without effects in the record the effect controller
    // keeps what it had.
    if (!info || !info->fightBattleEffect) return;
    node()->GetOrAddComponent<EffectAttackController>()->fightBattleEffect = info->fightBattleEffect;
}
