/*
 * Keeps a battle entity in the list of live ones, resolves the hits it takes and carries out its
 * death. Start and pool resets register it and bind its bar's death signal; disabling, destroying
 * or dying takes it off the list. A hit flows from the damage record through the stats in `info`
 * to the HP bar, whose death signal leads back to OnDie. The siege base is the exception: its
 * running damage total picks the next siege level instead of ending it. OnInitStat and
 * OnUpdateStat load the stats from the player's record or from the wave and expedition tables.
 */
#include "battle/EntityController.h"

#include <algorithm>

#include "battle/AutoTargetController.h"
#include "battle/AutoTargetsController.h"
#include "battle/HPBar.h"
#include "battle/ICollisionEnter.h"
#include "battle/IAddCurrency.h"
#include "battle/IAddExp.h"
#include "battle/IEffectDamage.h"
#include "battle/IFollowHP.h"
#include "battle/IOnBlockDamge.h"
#include "battle/IOnDie.h"
#include "battle/IOnEnemyDie.h"
#include "battle/MoveController.h"
#include "battle/RealDamge.h"
#include "battle/ShootController.h"
#include "battle/VFXController.h"
#include "battle/WholePart.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/IGameScreens.h"
#include "core/NumberHelper.h"
#include "core/Pool.h"
#include "core/Tags.h"
#include "core/WorldStatic.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "modes/ExpeditionsConfig.h"
#include "modes/WaveController.h"
#include "features/traits/TraitController.h"
#include "state/BattleSaveData.h"
#include "state/GameConfig.h"
#include "state/PlayerBattleController.h"
#include "state/PlayerInfo.h"

using Drovik::BigInteger;

namespace {

// WorldStatic is asked for by type alone, so the wrapper gives this list a type of its own.
struct LiveEntities {
    std::vector<engine::Ref<EntityController>> list;
};

// A percent roll: uniform in [1, 100], both ends possible.
float RollPercent() { return engine::Random::Current().Range(1.0f, 100.0f); }

// The result is a separate list gathered before a caller's loop starts, so a component that a hook
// adds meanwhile is not visited. A null node gives an empty list.
template <class T>
std::vector<T*> Under(const engine::Node* node) {
    return node ? node->GetComponentsInChildren<T>() : std::vector<T*>{};
}

// A new record on each call, so an effect that changes one entity's stats in place does not reach
// another spawned from the same row. Fields other than HP keep their defaults.
std::shared_ptr<EntityInfo> WithHP(const BigInteger& hp) {
    auto record = std::make_shared<EntityInfo>();
    record->HP = hp;
    return record;
}

// Returns the player's own record, not a copy: what an effect adds to the main ship's stats is
// written into it. Null while the controller, the player info or the record is missing.
std::shared_ptr<EntityInfo> PlayerRecord() {
    auto* player = Drovik::Controllers::Get<Drovik::PlayerBattleController>();
    if (!player || !player->playerInfo) return nullptr;
    return player->playerInfo->entityInfo;
}

const Drovik::ExpeditionsConfig* Expeditions() {
    auto config = Drovik::Pool::Get<Drovik::GameConfig>();
    if (!config || !config->dataConfig) return nullptr;
    return config->dataConfig->expeditionConfig.get();
}

// The HP of the table row for this kind of entity; empty (logged) when the row is missing,
// so the entity keeps the record it has rather than spawning dead.
std::optional<BigInteger> TableHP(TypeShip type) {
    if (type == TypeShip::Enemy || type == TypeShip::Boss) {
        auto* waves = Drovik::Controllers::Get<Drovik::WaveController>();
        if (!waves || !waves->waveData) {
            engine::Log::Error("EntityController: no wave row for an enemy's hit points");
            return std::nullopt;
        }
        return Drovik::NumberHelper::ToBigInt(type == TypeShip::Enemy ? waves->waveData->enemyHp
                                                                      : waves->waveData->bossHp);
    }
    const Drovik::ExpeditionsConfig* table = Expeditions();
    if (!table) {
        engine::Log::Error("EntityController: no expedition table for a boss's hit points");
        return std::nullopt;
    }
    const auto& save = Drovik::Pool::Get<Drovik::BattleSaveData>()->expeditionSave;
    const Drovik::ExpeditionData* row = nullptr;
    switch (type) {
        case TypeShip::ExpeditionBaseSiege: {
            auto* waves = Drovik::Controllers::Get<Drovik::WaveController>();
            // Without a wave controller the siege is read at level 1.
            row = table->GetBaseSiegeData(waves ? waves->expeditionLevel : 1);
            break;
        }
        case TypeShip::ExpeditionGemBoss: row = table->GetBossFightData(save.bossLevel); break;
        case TypeShip::ExpeditionCrystalBoss: row = table->GetCrystalHuntData(save.crystalLevel); break;
        case TypeShip::ExpeditionHydra: row = table->GetHydraAssaultData(save.hydraAssaultLevel); break;
        // Types without a table row end here; an empty result makes the callers leave the current
        // record in place.
        default: return std::nullopt;
    }
    if (!row) return std::nullopt;  // the table has logged the missing level
    return Drovik::NumberHelper::ToBigInt(row->hp);
}

}  // namespace

std::vector<engine::Ref<EntityController>>& EntityController::entities() {
    return Drovik::WorldStatic<LiveEntities>().list;
}

// Does not look for duplicates, so callers ask IsRegistered first. A second entry would outlive
// Unregister, which erases one match.
void EntityController::Register(EntityController* entity) { entities().emplace_back(entity); }

bool EntityController::IsRegistered(EntityController* entity) {
    const auto& list = entities();
    return std::find(list.begin(), list.end(), engine::Ref<EntityController>(entity)) != list.end();
}

// Does nothing when the entity is absent, so death, disabling and destruction can each call it in
// turn. Erasing keeps the others in registration order, which the target searches use to settle
// equal distances.
void EntityController::Unregister(EntityController* entity) {
    auto& list = entities();
    const engine::Ref<EntityController> ref(entity);
    auto it = std::find(list.begin(), list.end(), ref);
    if (it != list.end()) list.erase(it);
}

void EntityController::Start() {
    if (!IsRegistered(this)) Register(this);  // a pool spawn may have registered it already
    if (!hpController) hpController = node()->GetComponentInChildren<HPBar>();
    BindBar();
}

void EntityController::BindBar() {
    HPBar* bar = hpController.get();
    if (!bar) return;
    bar->entity = this;
    // The handler holds a Ref instead of `this`, so a signal that finds the entity gone does
    // nothing. Assigning `die` replaces the earlier handler, so binding again on reuse does not
    // make one death count twice.
    engine::Ref<EntityController> self(this);
    bar->die = [self]() {
        if (EntityController* e = self.get()) e->OnDie();
    };
}

// If the bar has not been looked up yet, BindBar returns without effect and Start does the binding
// later.
void EntityController::OnPoolReset() {
    if (!IsRegistered(this)) Register(this);
    BindBar();
}

void EntityController::OnEnable() {
    // Back from a deactivation while alive; a first activation registers at start.
    if (!started() || IsRegistered(this)) return;
    // An entity whose bar is already dead stays off the list until a pool reset or ResetEntity;
    // one without a bar counts as alive.
    HPBar* bar = hpController.get();
    if (!bar || !bar->isDie()) Register(this);
}

void EntityController::OnDisable() { Unregister(this); }

void EntityController::OnDestroy() { Unregister(this); }

void EntityController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    for (ICollisionEnter* hook : Under<ICollisionEnter>(node())) hook->CollisionEnter(collision);
}

// Null becomes a default record, because Hit and StealHeal read `info` without checking it. The
// pointer is shared, not copied, so later changes to the caller's record show here too.
void EntityController::SetInfo(std::shared_ptr<EntityInfo> value) {
    info = value ? std::move(value) : std::make_shared<EntityInfo>();
    if (HPBar* bar = hpController.get()) bar->SetHP(info->HP);
}

bool EntityController::IsCanBeAttacked() const { return !isInvincible && typeShip != TypeShip::MergeShip; }

bool EntityController::IsCanAttack() const {
    if (auto* single = node()->GetComponentInChildren<AutoTargetController>()) return single->isActiveAndEnabled();
    if (auto* many = node()->GetComponentInChildren<AutoTargetsController>()) return many->isActiveAndEnabled();
    return isStun;
}

void EntityController::SetIsCanAttack(bool value) {
    if (auto* single = node()->GetComponentInChildren<AutoTargetController>()) single->SetEnabled(value);
    if (auto* many = node()->GetComponentInChildren<AutoTargetsController>()) many->SetEnabled(value);
}

// The flag is set and the other component still handled when one of the two is missing.
void EntityController::StunEntity(bool value) {
    isStun = value;
    // A stunned entity is expected to carry both; one missing is a template mistake.
    if (auto* mover = GetComponent<MoveController>()) mover->SetStop(value);
    else engine::Log::Error("EntityController: stun without a MoveController on " + node()->name());
    if (auto* shooter = node()->GetComponentInChildren<ShootController>()) shooter->SetIsStun(value);
    else engine::Log::Error("EntityController: stun without a ShootController under " + node()->name());
}

void EntityController::Heal(const BigInteger& amount) {
    if (HPBar* bar = hpController.get()) bar->Heal(amount);
}

// Called on the attacker by its target's Hit. Only the whole part counts: a life steal of 2.5 on
// 100 damage heals 200, and anything below 1 heals nothing.
void EntityController::StealHeal(const BigInteger& damage) {
    if (HPBar* bar = hpController.get()) bar->Heal(damage * WholePart(info->lifeSteal));
}

// Goes straight to the bar and not through Hit, so dodge, resistances and blocks play no part and
// no further reflection starts from here.
void EntityController::Reflect(const BigInteger& realdamge) {
    if (HPBar* bar = hpController.get()) bar->TakeDamage(realdamge * WholePart(info->reflect));
}

void EntityController::SetAccuracy(float bonus) { info->accuracy = bonus; }

void EntityController::Hit(const RealDamge& damage) {
    if (isInvincible) return;
    // Rolls start at 1, so a dodge of 0 never avoids a hit and 100 avoids each one. A dodged hit
    // ends before reflection, life steal or the damage total are touched.
    if (RollPercent() <= info->dodge) return;

    // Working values: the delivered record stays as it came.
    BigInteger physic = damage.physicDamage;
    BigInteger magic = damage.magicDamage;
    BigInteger pure = damage.pureDamage;

    // Uses the raw amounts, so it has to come before the resistances and criticals change them.
    if (EntityController* owner = damage.own.get()) owner->Reflect(physic + magic + pure);

    physic = physic * WholePart(100.0f / (info->armor + 100.0f));
    magic = magic * WholePart(100.0f / (info->magicResistance + 100.0f));

    // The number shows as critical when a part that carried damage rolled critical.
    bool anyCritical = false;
    // Each part rolls separately. A roll never exceeds 100, so a critRate of 100 makes all three
    // critical, and 0 makes none. The multiplication comes before the division to keep the
    // percentage: 40 at a critDamage of 150 becomes 6000, then 60. The hooks run once per critical
    // part, even one of zero.
    for (BigInteger* part : {&physic, &magic, &pure}) {
        if (RollPercent() > damage.critRate) continue;
        if (!part->IsZero()) anyCritical = true;
        *part = *part * WholePart(damage.critDamage) / 100;
        for (const auto& hook : damage.critDamages)
            if (ICritDamage* h = hook.get()) h->critDamage(node());
    }
    isCrit = anyCritical;

    BigInteger total = physic + magic + pure;
    // Added after the critical step, so effect damage is not multiplied by it. The effects are
    // given the record as delivered, not the reduced amounts.
    for (IEffectDamage* effect : Under<IEffectDamage>(node())) total += effect->EffectDamage(damage);

    if (EntityController* owner = damage.own.get()) owner->StealHeal(total);
    // OnSiegeLevelDone reads this sum, so it must grow before the bar takes the damage that can
    // signal the death.
    totalDamageGet += total;

    HPBar* bar = hpController.get();
    // Without a bar the hit has still reflected, healed the attacker and counted in the total, but
    // shows no number.
    if (!bar) return;
    // Compared with the bar as it stood before this hit and with the total before blocks; 30 HP
    // left against a total of 30 counts as a last hit.
    if (bar->CurrentHP() <= total)
        for (const auto& hook : damage.lastHits)
            if (ILastHit* h = hook.get()) h->LastHit(node());

    // Blocks are chained: each receives what the one before it let through, so their order under
    // the node can matter.
    for (IOnBlockDamge* block : Under<IOnBlockDamge>(node())) total = block->OnBlockDamge(total);

    bar->TakeDamage(total);

    const engine::Vector3 position = transform().position();
    // An attacker's own text effect replaces the shared damage event; only one of them shows the
    // number.
    if (ITextDamageEffect* text = damage.textDamgeEffect.get()) {
        text->PlayTextEffect(total, position);
    } else {
        Drovik::EventController::RaiseEvent(
            Drovik::EventName::DMG_EFFECT,
            Drovik::EventParam(this, position, Drovik::NumberHelper::ToStringValue(total), isCrit));
    }

    for (IFollowHP* follower : Under<IFollowHP>(node())) follower->OnFollowHP(bar->CurrentHP(), bar->HP());

    if (typeShip == TypeShip::MainShip) Drovik::EventController::RaiseEvent(Drovik::EventName::GAMEPLAY_CHECKLOSE);
}

void EntityController::ResetEntity() {
    if (!IsRegistered(this)) Register(this);
    if (HPBar* bar = hpController.get()) {
        // Bound before the refill so the bar has its death handler when the HP change. The damage
        // total, the stun flag and the stat record are left as they were.
        BindBar();
        bar->ResetHP();
    }
}

bool EntityController::isCollide(const engine::Node* obj1, const engine::Node* obj2) {
    if (!obj1 || !obj2) return false;
    return (obj1->CompareTag(Drovik::Tags::Player) && obj2->CompareTag(Drovik::Tags::Enemy)) ||
           (obj1->CompareTag(Drovik::Tags::Enemy) && obj2->CompareTag(Drovik::Tags::Player));
}

void EntityController::OnDie() {
    // The siege base leaves here, so it stays registered and runs none of the hooks or rewards
    // below.
    if (typeShip == TypeShip::ExpeditionBaseSiege) return OnSiegeLevelDone();
    if (VFXController* vfx = vfxController.get()) vfx->PlayDeadEffect();
    auto* waves = Drovik::Controllers::Get<Drovik::WaveController>();
    if (waves) waves->RemoveEnemy(this);
    // Off the list before the hooks run, so a target search started by one of them cannot pick the
    // dead entity.
    Unregister(this);
    for (IOnDie* hook : Under<IOnDie>(node())) hook->OnDie();
    for (IAddCurrency* reward : Under<IAddCurrency>(node())) {
        reward->AddGold();
        reward->AddGem();
    }
    for (IAddExp* reward : Under<IAddExp>(node())) reward->AddExp();
    for (IOnEnemyDie* quest : Under<IOnEnemyDie>(node())) quest->QuestUpdate();
    if (onEntityDie) onEntityDie(this);
    // A hook may have ended the wave's controller; look it up again.
    if ((waves = Drovik::Controllers::Get<Drovik::WaveController>())) waves->CheckWin();
}

void EntityController::OnSiegeLevelDone() {
    auto* waves = Drovik::Controllers::Get<Drovik::WaveController>();
    const Drovik::ExpeditionsConfig* table = Expeditions();
    if (!waves || !table) {
        engine::Log::Error("EntityController: a siege level ended without the wave controller or its table");
        return;
    }
    BigInteger curHp;
    // `totalDamageGet` is never reset between levels, so damage beyond one level's hit points
    // counts toward the next. `curHp` is filled by the call with what remains of the level
    // reached.
    const int32_t level = table->GetLevelBaseSiege(totalDamageGet, curHp);
    if (curHp.IsZero()) {
        // Every row's hit points are spent: no level is left to fight, so the siege is won
        // with the last row as the completed level. The bar stays at 0; setting it would
        // signal the death again.
        waves->expeditionLevel = level + 1;
        waves->WinBaseSiege();
        return;
    }
    // The level is stored first because TableHP finds the siege row by it. The remaining HP are
    // set last, since SetInfo, which a stat update uses for a new level, fills the bar and would
    // overwrite them.
    waves->expeditionLevel = level;
    if (auto* traits = Drovik::Controllers::Get<Drovik::TraitController>()) traits->CreateBaseSiege();
    if (HPBar* bar = hpController.get()) bar->SetCurHP(curHp);
    Drovik::_BaseBehaviour::Screens()->SiegeHit();
}

void EntityController::OnUpLevel(int32_t /*level*/) {}

// Loads the stats through SetInfo, so the bar starts full. When a table has no row, the record
// already held stays.
void EntityController::OnInitStat() {
    switch (typeShip) {
        case TypeShip::MainShip:
            if (auto record = PlayerRecord()) SetInfo(record);
            else engine::Log::Error("EntityController: no player record for the main ship");
            break;
        case TypeShip::Enemy:
        case TypeShip::Boss:
        case TypeShip::ExpeditionGemBoss:
        case TypeShip::ExpeditionCrystalBoss:
        case TypeShip::ExpeditionHydra:
        case TypeShip::ExpeditionBaseSiege:
            if (auto hp = TableHP(typeShip)) SetInfo(WithHP(*hp));
            break;
        default:
            // Merge ships and aircraft keep their template's record.
            break;
    }
}

void EntityController::OnUpdateStat() {
    if (typeShip == TypeShip::ExpeditionBaseSiege) {
        // A new siege level: the new maximum, and the bar full again.
        if (auto hp = TableHP(typeShip)) SetInfo(WithHP(*hp));
        return;
    }
    if (typeShip != TypeShip::MainShip) return;
    auto record = PlayerRecord();
    if (!record) return;
    // Assigned directly instead of through SetInfo, which would refill the bar: a stat change in
    // battle moves the maximum without healing the ship.
    info = record;
    if (HPBar* bar = hpController.get()) bar->UpdateMaxHp(info->HP);
}

void EntityController::DestroyMe() {
    engine::Node* self = node();
    if (!self) return;
    // Tweens go before the node does, so none is left running on a child being destroyed; children
    // already on their way out are skipped.
    for (const auto& child : self->children())
        if (!child->destroying()) world().tweens().KillTarget(child.get());
    world().Destroy(self);
}
