/*
 * Deals the wave's enemy attack as it comes, with no decrease or minimum applied here. The stat
 * hooks store it in `info`, and each attack hands its damage record to the attacker found on first
 * use.
 */
#include "battle/IdleFighter.h"

#include "battle/AttackerController.h"
#include "battle/Damage.h"
#include "battle/KillRewards.h"
#include "battle/MeleeFighterRules.h"
#include "battle/RealDamge.h"
#include "engine/Log.h"

AttackerController* IdleFighter::Attacker() {
    if (!attacker) attacker = engine::Ref<AttackerController>(MeleeFighterRules::FindAttacker(this, nullptr));
    return attacker.get();
}

void IdleFighter::Attack(engine::Transform* target, std::shared_ptr<RealDamge> damage, bool /*isMiss*/) {
    if (damage) MeleeFighterRules::Deliver(Attacker(), target, *damage);
}

void IdleFighter::OnInitStat() {
    // Made once; later stat updates swap only the damage inside it.
    if (!info) SetInfo(std::make_shared<FightInfo>());
    auto damage = std::make_shared<Damage>();
    damage->physicDamage = MeleeFighterRules::WaveEnemyAtk();
    info->damage = damage;
}

void IdleFighter::QuestUpdate() { KillRewards::QuestUpdate(this); }

void IdleFighter::debug() {
    if (info && info->damage) engine::Log::Error(info->damage->physicDamage.ToString());
}
