/*
 * The stat hooks build the damage record held in `info`, and a collision turns that record into
 * one hit. The hit carries this object's own hooks, goes to the attacker for delivery, and only
 * then is the rammer's own bar set to 0.
 */
#include "battle/HitFighter.h"

#include "battle/AttackerController.h"
#include "battle/Damage.h"
#include "battle/EntityController.h"
#include "battle/HPBar.h"
#include "battle/ICritDamage.h"
#include "battle/ILastHit.h"
#include "battle/KillRewards.h"
#include "battle/MeleeFighterRules.h"
#include "battle/RealDamge.h"
#include "engine/Collision2D.h"
#include "engine/Log.h"
#include "features/accessories/AccessoriesSaveData.h"

AttackerController* HitFighter::Attacker() {
    // A failed search is not kept, so the next call searches again.
    if (!attacker) attacker = engine::Ref<AttackerController>(MeleeFighterRules::FindAttacker(this, nullptr));
    return attacker.get();
}

void HitFighter::Attack(engine::Transform* target, std::shared_ptr<RealDamge> damage, bool /*isMiss*/) {
    if (damage) MeleeFighterRules::Deliver(Attacker(), target, *damage);
}

void HitFighter::OnInitStat() {
    const Drovik::BigInteger atk = MeleeFighterRules::WaveEnemyAtk();
    const auto accessories = accessoriesData();
    const int32_t decrease = accessories ? accessories->enemyAtkDecrease : 0;
    // An attack of 50 with a decrease of 20 gives 50 × 80 / 100 = 40. An attack of 1 would come to
    // 0, which the next step lifts to 1.
    const Drovik::BigInteger d = atk * (100 - decrease) / 100;
    auto damage = std::make_shared<Damage>();
    damage->physicDamage = d <= 0 ? Drovik::BigInteger(1) : d;
    // An existing record is kept, so a stat update replaces its damage and nothing else in it.
    if (!info) SetInfo(std::make_shared<FightInfo>());
    info->damage = damage;
}

void HitFighter::CollisionEnter(const engine::Collision2D& collision) {
    if (!collision.node || !EntityController::isCollide(node(), collision.node)) return;
    // A contact before the stats are built is ignored and costs the rammer nothing.
    if (!info || !info->damage) return;
    std::shared_ptr<RealDamge> damage = info->damage->realDamage();
    for (ILastHit* hook : node()->GetComponents<ILastHit>()) damage->lastHits.emplace_back(hook);
    for (ICritDamage* hook : node()->GetComponents<ICritDamage>()) damage->critDamages.emplace_back(hook);
    EntityController* self = Entity();
    damage->own = self;
    Attack(&collision.node->transform(), damage, false);
    if (self)
        if (HPBar* bar = self->hpController.get()) bar->SetCurrentHP(0);
}

void HitFighter::QuestUpdate() { KillRewards::QuestUpdate(this); }

void HitFighter::debug() {
    if (info && info->damage) engine::Log::Error(info->damage->physicDamage.ToString());
}
