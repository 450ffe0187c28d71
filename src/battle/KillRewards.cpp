/*
 * Looks up how fast a ship moves and pays out what its death is worth. Movement goes from the
 * ship's kind to a divisor, then to a row of the enemy or boss table whose speed is divided by it.
 * Gold goes from the wave's text through a number cached per world to the player's balance, with
 * an event raised on the way. Apart from that cache nothing is kept between calls.
 */
#include "battle/KillRewards.h"

#include "battle/EntityController.h"
#include "battle/EntityInfo.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/IGameScreens.h"
#include "core/NumberHelper.h"
#include "core/Pool.h"
#include "core/_BaseBehaviour.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "features/dailyquest/DailyQuestType.h"
#include "features/quests/MissionType.h"
#include "modes/EnemyConfig.h"
#include "modes/EnemyShip.h"
#include "modes/WaveController.h"
#include "state/BattleSaveData.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "state/PlayerBattleController.h"
#include "state/PlayerInfo.h"
#include "state/PlayerSecret.h"

using Drovik::EventController;
using Drovik::EventName;
using Drovik::EventParam;

namespace {

/// The gold text every enemy of a wave carries, read into a number once for the wave rather
/// than at each kill.
const Drovik::BigInteger& GoldValue(engine::World& world, const std::string& gold) {
    struct LastGold {
        bool read = false;
        std::string text;
        Drovik::BigInteger value;
    };
    // The cache belongs to the world, so two worlds never share a value. The returned reference
    // changes with the next different text, so callers should copy it.
    LastGold& last = world.Local<LastGold>();
    // `read` forces the first conversion even if the text happens to equal the initial `text`.
    if (!last.read || last.text != gold) {
        last.value = Drovik::NumberHelper::ToBigInt(gold);
        last.text = gold;
        last.read = true;
    }
    return last.value;
}

// Null, after logging the id, when the config, the table or the row is absent.
const Drovik::EnemyShip* Row(const EntityController* entity, bool boss) {
    const auto config = Drovik::_BaseBehaviour::Config();
    const Drovik::EnemyConfig* table =
        config && config->dataConfig ? config->dataConfig->enemyConfig.get() : nullptr;
    const Drovik::EnemyShip* row = nullptr;
    if (table) row = boss ? table->GetBossData(entity->id) : table->GetEnemyData(entity->id);
    if (!row) engine::Log::Error(std::string(boss ? "No boss row " : "No enemy row ") + std::to_string(entity->id));
    return row;
}

// The speed is the row's divided by `divisor`: 6 with a divisor of 3 gives {100, 2}. Without a row
// the result is zeros.
NPCCharaterInfo FromRow(const EntityController* entity, bool boss, float divisor) {
    const Drovik::EnemyShip* row = Row(entity, boss);
    if (!row || divisor == 0) return {};
    return {100, row->moveSpeed / divisor};
}

}  // namespace

// Looks one level up at most; an entity on a grandparent is not found.
EntityController* KillRewards::OwnEntity(const engine::Component* self) {
    engine::Node* node = self ? self->node() : nullptr;
    if (!node) return nullptr;
    if (auto* own = node->GetComponent<EntityController>()) return own;
    return node->parent() ? node->parent()->GetComponent<EntityController>() : nullptr;
}

NPCCharaterInfo KillRewards::MoveInfo(const EntityController* entity, const Divisors& d) {
    if (!entity) return {};
    // A divisor of 0 returns zeros before the table is touched, so a kind that does not move this
    // way logs no error about a lacking row.
    switch (entity->typeShip) {
        case TypeShip::Enemy: return d.enemy > 0 ? FromRow(entity, false, d.enemy) : NPCCharaterInfo{};
        case TypeShip::Boss: return d.boss > 0 ? FromRow(entity, true, d.boss) : NPCCharaterInfo{};
        case TypeShip::ExpeditionGemBoss: return d.gemBoss > 0 ? FromRow(entity, true, d.gemBoss) : NPCCharaterInfo{};
        case TypeShip::ExpeditionCrystalBoss:
            // The divisor wins when both crystal values are set; the fixed speed needs no table
            // row.
            if (d.crystalBoss > 0) return FromRow(entity, true, d.crystalBoss);
            return d.crystalFixedSpeed > 0 ? NPCCharaterInfo{100, d.crystalFixedSpeed} : NPCCharaterInfo{};
        case TypeShip::ExpeditionBaseSiege: return {100, d.baseSiegeSpeed};
        case TypeShip::ExpeditionHydra: return d.hydra ? NPCCharaterInfo{100, 0} : NPCCharaterInfo{};
        default: return {};
    }
}

std::string KillRewards::WaveGold() {
    Drovik::WaveController* waves = Drovik::_BaseBehaviour::Wave();
    return waves && waves->waveData ? waves->waveData->enemyGold : std::string("0");
}

void KillRewards::AddGold(engine::Component* sender, const std::string& gold, bool withIncomeBonus) {
    // Raised before the balance changes. `sender` must not be null, as its position and world are
    // both read.
    EventController::RaiseEvent(EventName::GOLD_DROP, EventParam(sender, sender->transform().position(),
                                                                 Drovik::_BaseBehaviour::Screens()->UiRoot()));
    // A copy, so the bonus below does not alter the cached value for later kills.
    Drovik::BigInteger amount = GoldValue(sender->world(), gold);
    if (withIncomeBonus) {
        float bonus = 0;
        if (Drovik::PlayerBattleController* player = Drovik::_BaseBehaviour::PlayerBattle())
            if (player->playerInfo && player->playerInfo->entityInfo) bonus = player->playerInfo->entityInfo->incomeBonus;
        // The bonus is cut to a whole percent: 25.9 counts as 25, so 200 gold becomes 200 × 125 /
        // 100 = 250.
        amount = amount * (100 + static_cast<int64_t>(bonus)) / 100;
    }
    Drovik::_BaseBehaviour::PlayerData()->AddGold(amount);
}

void KillRewards::AddExp() {
    Drovik::_BaseBehaviour::BattleData()->AddPlayerExp();
    EventController::RaiseEvent(EventName::EXP_ADD);
}

void KillRewards::QuestUpdate(engine::Component* sender) {
    EventController::RaiseEvent(EventName::GAMEPLAY_UPDATE_QUEST, EventParam(sender, Drovik::MissionType::DEFEAT));
    EventController::RaiseEvent(EventName::DAILY_QUEST_UPDATE, EventParam(sender, Drovik::DailyQuestType::DEFEAT, 1));
}
