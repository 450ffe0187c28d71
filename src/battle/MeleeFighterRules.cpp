/*
 * Stateless helpers for close-range fighters: one reads the enemy attack from the wave table, the
 * others find an attacker and pass a hit to it.
 */
#include "battle/MeleeFighterRules.h"

#include "battle/AttackerController.h"
#include "battle/RealDamge.h"
#include "core/NumberHelper.h"
#include "core/_BaseBehaviour.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "modes/WaveConfig.h"
#include "modes/WaveData.h"
#include "state/GameConfig.h"
#include "state/PlayerSecret.h"

Drovik::BigInteger MeleeFighterRules::WaveEnemyAtk() {
    const auto config = Drovik::_BaseBehaviour::Config();
    const Drovik::WaveConfig* waves = config ? config->waveConfig.get() : nullptr;
    // Each step falls back to null, so a missing config, wave table or row all end in the same
    // logged 0.
    const Drovik::WaveData* row = waves ? waves->GetWaveData(Drovik::_BaseBehaviour::PlayerData()->level) : nullptr;
    if (!row) {
        engine::Log::Error("No wave row for the enemy attack");
        return 0;
    }
    return Drovik::NumberHelper::ToBigInt(row->enemyAtk);
}

AttackerController* MeleeFighterRules::FindAttacker(engine::Component* self, AttackerController* cached) {
    // The result is not stored here; a caller that wants to avoid repeated lookups must keep it
    // and pass it back as `cached`.
    if (cached) return cached;
    return self && self->node() ? self->node()->GetComponent<AttackerController>() : nullptr;
}

void MeleeFighterRules::Deliver(AttackerController* attacker, engine::Transform* target, const RealDamge& damage) {
    if (!target || !attacker) return;
    attacker->AttackTarget(target->node(), damage);
}
