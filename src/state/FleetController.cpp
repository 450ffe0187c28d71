/*
 * Builds each shot from a template, then fills in attack and attack speed from a table row, the
 * player's current attack and the accessory bonuses, passing both through the fleet contributors.
 * BehaviourAwake has to run first, because it fills the contributor list that the later calls
 * read. Attack is worked out in whole-number percent steps, each divided by 100 in turn, so
 * reordering them can change the rounding. A failed row lookup is reported and returns the shot
 * before any attack is written.
 */
#include "state/FleetController.h"

#include <algorithm>
#include <string>

#include "core/NumberHelper.h"
#include "engine/Log.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "features/aircraft/AircraftConfig.h"
#include "state/BattleSaveData.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "state/MergeShipConfig.h"
#include "state/MissingRowLog.h"
#include "state/PlayerBattleController.h"
#include "state/StatContributors.h"

namespace Drovik {

namespace {

bool HasTag(const std::vector<AircraftTags>& tags, AircraftTags tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace

void FleetController::BehaviourAwake() { multiplyFleets = StatContributors::Collect<IFleetMultiplicative>(node()); }

std::shared_ptr<ShootInfo> FleetController::GetMergeShipDamge(int32_t id) {
    std::shared_ptr<ShootInfo> shot = NewShot();
    std::shared_ptr<const GameConfig> config = Config();
    const MergeShipData* row = config && config->mergeShipConfig ? config->mergeShipConfig->GetMergeShipData(id) : nullptr;
    if (!row) {
        MissingRowLog::Report("FleetController: no merge-ship row for level " + std::to_string(id));
        return shot;
    }
    // The hats: sailor's on the base attack of levels 1-3, navy cap's on the whole attack of
    // levels 6-7, captain's on the attack speed of levels 8-9.
    std::shared_ptr<AccessoriesSaveData> accessories = accessoriesData();
    // 100 is the neutral percent, so levels 4 and 5 get no hat at all. A bonus of 20 makes 120,
    // and the cast comes before the addition so that the sum is taken in 64 bits.
    int64_t baseHat = 100, attackHat = 100, speedHat = 100;
    if (id >= 1 && id <= 3) baseHat = static_cast<int64_t>(accessories->sailorHatBonus) + 100;
    else if (id == 6 || id == 7) attackHat = static_cast<int64_t>(accessories->navyCapBonus) + 100;
    else if (id == 8 || id == 9) speedHat = static_cast<int64_t>(accessories->captainHatBonus) + 100;

    const BigInteger base = NumberHelper::ToBigInt(row->baseAtk) * baseHat / 100;
    // For level 2 with a base attack of 50, a sailor bonus of 20, a modifier of 30 and a player
    // attack of 1000, the base is 60, the player's share 300 and the sum 360.
    const BigInteger attack = (base + NumberHelper::ToBigInt(row->atkModifier) * PlayerAttack() / 100) * attackHat / 100;
    shot->damage->physicDamage = GetAtkMergeShip(attack);
    // The row holds attack speed in hundredths: 150 enters the contributors as 1.5, and if they
    // leave it unchanged a captain bonus of 20 makes it 1.8.
    shot->attackSpeed = static_cast<float>(speedHat) * GetAtkSpeedMergeShip(row->baseAtkSpeed / 100.0f) / 100.0f;
    // Replaces the template's range; aircraft shots keep theirs.
    shot->maxAttackRange = 7;
    return shot;
}

std::shared_ptr<ShootInfo> FleetController::GetAircraftDamge(int32_t id) {
    std::shared_ptr<ShootInfo> shot = NewShot();
    std::shared_ptr<BattleSaveData> record = BattleData();
    std::shared_ptr<ItemSaveData> item;
    // The owned record supplies the level for the row lookup below; null entries are skipped and
    // the first match wins.
    for (const auto& owned : record->aircraftOwns)
        if (owned && owned->id == id) {
            item = owned;
            break;
        }
    std::shared_ptr<const GameConfig> config = Config();
    const Drovik::AircraftConfig* table =
        config && config->dataConfig ? config->dataConfig->aircraftConfig.get() : nullptr;
    const AircraftData* data = table ? table->GetAircraftData(id) : nullptr;
    // Stays null when the aircraft is not in the table, is not owned or has no row for its level,
    // so one test covers every case and data is set after it.
    const AircraftUpgradeData* levelRow = data && item ? data->GetLevelData(item->level) : nullptr;
    if (!levelRow) {
        MissingRowLog::Report("FleetController: aircraft " + std::to_string(id) +
                              " is not owned or has no row for its level");
        return shot;
    }
    const BigInteger base = levelRow->GetCorrectionFactor() * PlayerAttack() / 100;
    // Tag bonuses add up: an aircraft that is both bomber and drone, with bonuses of 10 and 15,
    // gets 25.
    int64_t bonus = 0;
    if (HasTag(data->tags, AircraftTags::Bomber)) bonus = accessoriesData()->bomberAtkBonus;
    if (HasTag(data->tags, AircraftTags::Drone)) bonus += accessoriesData()->uavBonus;
    const int64_t speedBonus =
        HasTag(data->tags, AircraftTags::Fighter) ? static_cast<int64_t>(accessoriesData()->fighterAtkSpdBonus) + 100 : 100;
    // The tag bonus is a separate factor on top of those inside GetAtkAircraft: 200 with a bonus
    // of 25 becomes 250.
    shot->damage->physicDamage = GetAtkAircraft(base) * (bonus + 100) / 100;
    // Unlike the merge-ship row's speed, atkSpeed goes in as it stands, without a division by 100.
    shot->attackSpeed = static_cast<float>(speedBonus) * GetAtkSpeedAircraft(data->atkSpeed) / 100.0f;
    return shot;
}

BigInteger FleetController::GetAtkMergeShip(const BigInteger& baseValue) {
    const BigInteger value =
        StatContributors::Apply(baseValue, multiplyFleets, &IFleetMultiplicative::GetMiniShipAtkMultiplyValue);
    // The accessory bonus multiplies the contributors' result: a bonus of 10 turns 200 into 220.
    return value * (static_cast<int64_t>(accessoriesData()->mergeShipAtkBonus) + 100) / 100;
}

BigInteger FleetController::GetAtkAircraft(const BigInteger& baseValue) {
    const BigInteger value =
        StatContributors::Apply(baseValue, multiplyFleets, &IFleetMultiplicative::GetAircraftAtkMultiplyValue);
    return value * (accessoriesData()->atkBonusAircraft + 100) / 100;
}

float FleetController::GetAtkSpeedMergeShip(float baseValue) {
    return StatContributors::Apply(baseValue, multiplyFleets, &IFleetMultiplicative::GetMiniShipAtkSpeedMultiplyValue);
}

float FleetController::GetAtkSpeedAircraft(float baseValue) {
    return StatContributors::Apply(baseValue, multiplyFleets, &IFleetMultiplicative::GetAircraftAtkSpeedMultiplyValue);
}

float FleetController::GetAircraftFlySpeed() {
    return StatContributors::Apply(100.0f, multiplyFleets, &IFleetMultiplicative::GetAircraftFlySpeedMultiplyValue);
}

// Callers write through the shot's damage record without a check, so both ways of making a shot
// must leave it set.
std::shared_ptr<ShootInfo> FleetController::NewShot() {
    std::shared_ptr<const GameConfig> config = Config();
    if (config && config->mergeShipConfig && config->mergeShipConfig->shootInfoDefault)
        return ShootInfo::FromTemplate(*config->mergeShipConfig->shootInfoDefault);
    MissingRowLog::Report("FleetController: no shot template; shots start from a blank record");
    return std::make_shared<ShootInfo>();
}

BigInteger FleetController::PlayerAttack() {
    PlayerBattleController* player = PlayerBattle();
    // Read at each call, so a shot already built does not follow later changes. Without a player
    // the attack is 0: merge ships keep their row's base attack, while aircraft start from 0.
    return player ? player->playerInfo->fightInfo->damage->physicDamage : BigInteger(0);
}

}  // namespace Drovik
