/*
 * Works out the player's battle stats and keeps them in playerInfo. Waking loads the battle
 * record, collects the stat contributors of the node and makes the first calculation; later a
 * GAMEPLAY_UP_STATS event triggers a full recalculation. A stat starts from a base and may then
 * pass through factor contributors, additive contributors and accessory bonuses, in that order.
 * ReloadStats has to run before the first UpdateStatPlayer, because the calculation walks the
 * lists it fills.
 */
#include "state/PlayerBattleController.h"

#include <algorithm>
#include <string>

#include "battle/EntityController.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/NumberHelper.h"
#include "core/Pool.h"
#include "engine/Log.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "features/aircraft/AircraftConfig.h"
#include "features/quests/QuestController.h"
#include "modes/Game.h"
#include "modes/GamePlayGroup.h"
#include "modes/WaveController.h"
#include "state/BattleSaveData.h"
#include "state/ContributorOrder.h"
#include "state/DataConfig.h"
#include "state/DataController.h"
#include "state/GameConfig.h"
#include "state/MissingRowLog.h"
#include "state/PlayerSecret.h"
#include "state/StatContributors.h"
#include "state/UpgradeConfig.h"

namespace Drovik {

void PlayerBattleController::BehaviourAwake() {
    const std::string key(BATTLE_DATA_SECRET);
    DataController* data = Controllers::Get<DataController>();
    if (data) {
        battleSaveData = data->LoadData<BattleSaveData>(key);
    } else {
        engine::Log::Error("PlayerBattleController: no DataController; the battle record starts from its defaults");
        battleSaveData = Pool::Get<BattleSaveData>();
    }
    // The record is completed before it is published, so whoever takes it from the pool finds its
    // stats in place.
    battleSaveData->InitFirstTime();
    Pool::Set(battleSaveData);
    // Without a DataController the record still serves the run, but it is not registered for
    // autosave here.
    if (data) data->SetAutoSaveObject(key, battleSaveData);
    ReloadStats();
    UpdateStatPlayer();
}

void PlayerBattleController::BehaviourStart() { EventController::RaiseEvent(EventName::CURRENCY_CHANGE); }

// Stat changes travel as a chain of events: a level-up card or a ship change raises
// GAMEPLAY_UP_STATS, which recalculates, refreshes the ship and then raises
// GAMEPLAY_UPDATE_AIRCRAFT for the aircraft. The recalculation comes first so that the ship can
// read the new figures.
void PlayerBattleController::OnEventRaise(std::string_view gameEvent, EventParam param) {
    if (gameEvent.empty()) return;
    if (gameEvent == EventName::GAMEPLAY_UP_STATS) {
        UpdateStatPlayer();
        if (GamePlayGroup* group = GamePlay())
            if (EntityController* ship = group->ship.get()) ship->UpdateStats();
        EventController::RaiseEvent(EventName::GAMEPLAY_UPDATE_AIRCRAFT);
    } else if (gameEvent == EventName::GAMEPLAY_LEVEL_UP_STATS) {
        StatType type{};
        if (!param.p0.TryGet(type)) {
            engine::Log::Error("PlayerBattleController: \"GamePlay.LEVEL_UP_STATS\" without a stat type");
            return;
        }
        // The level must go up before the event is raised, since the recalculation reads it from
        // the record.
        Record()->UpgradeStat(type);
        EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS);
    } else if (gameEvent == EventName::EQUIP_SHIP) {
        EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS);
    } else if (gameEvent == EventName::GAMEPLAY_NEW_GAME) {
        CheckUnlockAircraft();
    } else if (gameEvent == EventName::GAMEPLAY_UPDATE_FLEET) {
        if (GamePlayGroup* group = GamePlay()) group->UpdateFleet();
    } else if (gameEvent == EventName::GAMEPLAY_UPDATE_AIRCRAFT) {
        if (GamePlayGroup* group = GamePlay()) group->UpdateAircrafts();
    }
}

// A contributor added to the node later stays out of the stats until this runs again. The order of
// the factor list matters too, as GetTapDamgeAttackValue picks from it by position.
void PlayerBattleController::ReloadStats() {
    multiplyStats = StatContributors::Collect<IMultiplicative>(node());
    sumElements = StatContributors::Collect<ISummative>(node());
}

// Fills a fresh PlayerInfo and swaps it in at the end, so anyone still holding the previous shared
// pointer keeps the old figures and has to fetch playerInfo again.
void PlayerBattleController::UpdateStatPlayer() {
    std::shared_ptr<AccessoriesSaveData> accessories = Accessories();
    BigInteger atk = GetAttackValue();
    const BigInteger hp = GetHpValue();
    // The HP is added with all its factors applied: 500 attack and 2000 HP give 2500.
    if (accessories->atkIncreaseByHp) atk = atk + hp;

    // The previous record's attack includes the flat bonus below; the comparison keeps that.
    const std::shared_ptr<PlayerInfo> previous = playerInfo;
    // A previous value of 0 raises no effect. Both effect events go out while playerInfo still
    // holds the old record, so a handler that runs at once would read the former figures.
    if (previous->fightInfo->damage->physicDamage > 0 && previous->fightInfo->damage->physicDamage != atk)
        EventController::RaiseEvent(EventName::ATK_UP_EFFECT);
    if (previous->entityInfo->HP > 0 && previous->entityInfo->HP != hp)
        EventController::RaiseEvent(EventName::HP_UP_EFFECT);

    auto info = std::make_shared<PlayerInfo>();
    EntityInfo& entity = *info->entityInfo;
    Damage& damage = *info->fightInfo->damage;
    std::shared_ptr<Drovik::Game> game = Game();
    entity.HP = hp;
    entity.hpRecovery = GetHpRecover();
    entity.dodge = GetDodge() + static_cast<float>(accessories->evasionBonus) +
                   static_cast<float>(accessories->evasionStealthBonus);
    // The flat bonus joins after the percentage factors, so none of them enlarges it.
    damage.physicDamage = atk + NumberHelper::ToBigInt(game->DmgBonus);
    // The rate is a percentage and is limited only after the accessory bonus: 85 plus 30 gives
    // 100. Critical damage has no such limit here.
    damage.critRate = std::clamp(GetCritRate() + static_cast<float>(accessories->critRateBonus), 0.0f, 100.0f);
    damage.critDamage = GetCritDmg() + static_cast<float>(accessories->critDmgBonus) +
                        static_cast<float>(accessories->stealthBomberBonus);
    entity.incomeBonus = GetIncome();
    // The game's multiplier is a percentage: a speed of 1.4 at 150 gives 2.1.
    info->fightInfo->attackSpeed = GetAtkSpeed() * static_cast<float>(game->attackSpeedMultiply) / 100.0f;
    playerInfo = std::move(info);
}

BigInteger PlayerBattleController::GetAttackValue() const {
    std::shared_ptr<AccessoriesSaveData> accessories = Accessories();
    const BigInteger atk = StatContributors::Apply(GetBaseAttack(), multiplyStats, &IMultiplicative::GetAtkMultiplyValue);
    // The accessory bonuses form one factor and do not compound: 1000 attack with bonuses of 10,
    // 20 and 0 gives 1300. The cast on the first operand makes the whole sum 64-bit.
    const int64_t bonus = static_cast<int64_t>(accessories->bossDamgeIncreaseByTime) +
                          accessories->helicopterModelBonus + accessories->fighterJetBonus + 100;
    return atk * bonus / 100;
}

BigInteger PlayerBattleController::GetHpValue() const {
    const BigInteger hp = StatContributors::Apply(GetBaseHP(), multiplyStats, &IMultiplicative::GetHpMultiplyValue);
    // Multiplying first keeps the truncation to the last step: 155 HP with a bonus of 10 gives
    // 170, while dividing first would give 110.
    return hp * (Accessories()->hpBonus + 100) / 100;
}

BigInteger PlayerBattleController::GetHpRecover() const {
    // Half a point per level on top of 10, so level 4 gives 12. The base becomes a whole number
    // before the factors apply, so the half point of an odd level is not carried into them.
    const float base = static_cast<float>(StatLevel(StatType::HpRecover)) * 50.0f / 100.0f + 10.0f;
    return StatContributors::Apply(BigInteger(base), multiplyStats, &IMultiplicative::GetHpRecoveryMultiplyValue);
}

float PlayerBattleController::GetDodge() const {
    return StatContributors::Sum(0.0f, sumElements, &ISummative::GetDodge);
}

float PlayerBattleController::GetCritRate() const {
    // Level 1 gives 10 and level 5 gives 30. The sum may pass 100 here, as the limit is applied in
    // UpdateStatPlayer.
    const float base = static_cast<float>(StatLevel(StatType::CritRate)) * 5.0f + 5.0f;
    return StatContributors::Sum(base, sumElements, &ISummative::GetCritRate);
}

// Factors come before points, so the points are not multiplied: level 1 gives 110, a factor of 120
// makes it 132, and 15 points make it 147.
float PlayerBattleController::GetCritDmg() const {
    const float base = static_cast<float>(StatLevel(StatType::CritDmg)) * 5.0f + 105.0f;
    const float factored = StatContributors::Apply(base, multiplyStats, &IMultiplicative::GetCritDmgMultiplyValue);
    return StatContributors::Sum(factored, sumElements, &ISummative::GetCritDamage);
}

// The factors work on the full percentage, and the 100 is taken off at the end to leave the bonus
// alone: level 4 gives 120, a factor of 150 makes it 180, and the answer is 80.
float PlayerBattleController::GetIncome() const {
    const float base = 100.0f + 5.0f * static_cast<float>(StatLevel(StatType::IncomeBonus));
    return StatContributors::Apply(base, multiplyStats, &IMultiplicative::GetIncomeMultiplyValue) - 100.0f;
}

float PlayerBattleController::GetAtkSpeed() const {
    // Level 1 gives 1.2 and level 5 gives 2. With neutral contributors, an accessory bonus of 50
    // then turns that 2 into 3.
    const float base = static_cast<float>(StatLevel(StatType::AtkSpd)) * 20.0f / 100.0f + 1.0f;
    const float factored = StatContributors::Apply(base, multiplyStats, &IMultiplicative::GetAttackSpeedMultiplyValue);
    return factored * (static_cast<float>(Accessories()->attackSpeedBonus) + 100.0f) / 100.0f;
}

BigInteger PlayerBattleController::GetBaseAttack() const { return BaseValue(TypeUpgrade::Atk, StatType::Atk); }

BigInteger PlayerBattleController::GetBaseHP() const { return BaseValue(TypeUpgrade::HP, StatType::Hp); }

// Applies only the attack factors at a fixed span of positions, without accessory bonuses. It
// therefore depends on the collection order: a contributor inserted earlier in the list shifts
// which ones count for taps.
BigInteger PlayerBattleController::GetTapDamgeAttackValue() const {
    BigInteger value = GetBaseAttack();
    if (multiplyStats.size() <= ContributorOrder::TAP_DAMAGE_LAST)
        MissingRowLog::Report("PlayerBattleController: fewer than eight factor contributors; the tap damage takes "
                              "the ones there are");
    // The size check ends the walk on a short list. A null entry is skipped but still takes up its
    // position, so the others do not move.
    for (std::size_t i = ContributorOrder::TAP_DAMAGE_FIRST;
         i <= ContributorOrder::TAP_DAMAGE_LAST && i < multiplyStats.size(); ++i)
        if (IMultiplicative* contributor = multiplyStats[i].get())
            value = value * contributor->GetAtkMultiplyValue() / 100;
    return value;
}

BigInteger PlayerBattleController::GetSkillDamage(const BigInteger& baseValue) const {
    return StatContributors::Apply(baseValue, multiplyStats, &IMultiplicative::GetSkillDamageMultiplyValue);
}

// Boss bonuses add up instead of multiplying. Each contributor's own neutral value is taken off
// first, because it can differ between them: 120 with a neutral 100 and 30 with a neutral 0 give
// 150.
BigInteger PlayerBattleController::GetBonusDamgeAgainistBoss() const {
    BigInteger bonus = 100;
    for (const auto& ref : multiplyStats)
        if (IMultiplicative* contributor = ref.get())
            bonus += contributor->GetBonusDamgeAgainistBoss() - contributor->NeutralBonusDamgeAgainistBoss();
    return bonus;
}

BigInteger PlayerBattleController::PowerLevel() const {
    // Attack is worked out afresh, while the critical and speed figures come from the last
    // UpdateStatPlayer, so after a change that has to run first.
    const BigInteger atk = GetAttackValue();
    const Damage& damage = *playerInfo->fightInfo->damage;
    const BigInteger cr(damage.critRate);
    const BigInteger cd(damage.critDamage);
    const BigInteger spd(playerInfo->fightInfo->attackSpeed);
    return (atk * cr * cd + atk * (1 - cr)) * spd;
}

BigInteger PlayerBattleController::GetPowerLevel() {
    power = PowerLevel();
    return power;
}

// Opens at most one aircraft slot per new game, once the player's level, the stage and the quest
// all meet the row of the current slot. A player who already meets several rows gets the next slot
// at a later new game.
void PlayerBattleController::CheckUnlockAircraft() {
    std::shared_ptr<BattleSaveData> record = Record();
    const int32_t slot = record->equippedItem.airCraftSlot;
    // Past slot 4 the check ends early, before the look-up could report a missing row.
    if (slot > 4) return;
    std::shared_ptr<const GameConfig> config = Config();
    const Drovik::AircraftConfig* aircraft =
        config && config->dataConfig ? config->dataConfig->aircraftConfig.get() : nullptr;
    const AircraftSlotUnlockData* row = aircraft ? aircraft->GetUnlockData(slot) : nullptr;
    if (!row) {
        MissingRowLog::Report("PlayerBattleController: no unlock row for aircraft slot " + std::to_string(slot));
        return;
    }
    if (PlayerData()->level < row->id) return;
    Drovik::WaveController* wave = Wave();
    // Without a wave controller or its data the stage counts as not reached, and the slot stays
    // closed.
    const bool stageReached = wave && wave->waveData && wave->waveData->stage >= row->stage;
    // A finished quest chain has passed every quest number.
    QuestController* quest = Quest();
    // A mission of 0 or less asks for no quest. For mission 12 it is enough that quest 12 is the
    // current one; without a QuestController the condition fails.
    const bool missionReached =
        row->mission <= 0 || (quest && (!quest->currentQuest || quest->currentQuest->quest >= row->mission));
    if (stageReached && missionReached) record->equippedItem.airCraftSlot += 1;
}

void PlayerBattleController::DebugStat() const {
    engine::Log::Error("Atk: " + GetAttackValue().ToString());
    engine::Log::Error("Hp: " + GetHpValue().ToString());
    engine::Log::Error("Income: " + std::to_string(GetIncome()));
    engine::Log::Error("HpRecover: " + GetHpRecover().ToString());
}

std::shared_ptr<BattleSaveData> PlayerBattleController::Record() const {
    // Before waking has loaded a record, readers fall back to the shared one.
    return battleSaveData ? battleSaveData : BattleData();
}

std::shared_ptr<AccessoriesSaveData> PlayerBattleController::Accessories() const { return accessoriesData(); }

int32_t PlayerBattleController::StatLevel(StatType type) const {
    if (std::shared_ptr<StatUpgradeSaveData> stat = Record()->GetStats(type)) return stat->level;
    // The record's completion adds every stat; a level-1 stat is the safe reading of a gap.
    MissingRowLog::Report("PlayerBattleController: no upgrade level for stat " +
                          std::to_string(static_cast<int32_t>(type)) + "; counted as level 1");
    return 1;
}

// The first argument picks the upgrade row, the second the stat whose level is read. Level 1 gives
// initValue alone: 100 with 20 per level makes 180 at level 5. A missing row gives 0, which no
// percentage factor can raise again.
BigInteger PlayerBattleController::BaseValue(TypeUpgrade type, StatType level) const {
    std::shared_ptr<const GameConfig> config = Config();
    const UpgradeConfig* table =
        config && config->dataConfig ? config->dataConfig->statConfig.get() : nullptr;
    const StatsData* row = table ? table->GetStat(type) : nullptr;
    if (!row) {
        MissingRowLog::Report("PlayerBattleController: no upgrade row for type " +
                              std::to_string(static_cast<int32_t>(type)) + "; its base value is 0");
        return 0;
    }
    const float value = row->initValue + row->valuePerLevel * static_cast<float>(StatLevel(level) - 1);
    return BigInteger(value);
}

}  // namespace Drovik
