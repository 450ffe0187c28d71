// The upgrade hints behind the menus' badges: read-only answers from the save records and the
// tables at the moment of the call. Nothing is cached, so a badge is never stale.
#include <algorithm>
#include <memory>
#include <vector>

#include "core/Controllers.h"
#include "core/GameConstant.h"
#include "core/Pool.h"
#include "features/aircraft/AircraftConfig.h"
#include "features/equipment/GearConfig.h"
#include "features/mastery/MasteryConfig.h"
#include "features/mastery/MasteryController.h"
#include "features/mastery/MasterySaveData.h"
#include "features/shop/ShopSaveData.h"
#include "modes/GamePlayGroup.h"
#include "state/BattleSaveData.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"

namespace Drovik {

namespace {

/// Shards that count as enough to upgrade an item at the level cap.
constexpr int32_t SHARDS_AT_CAP = 5;

using Owned = std::vector<std::shared_ptr<ItemSaveData>>;

const DataConfig* Tables() {
    const std::shared_ptr<const GameConfig> config = _BaseBehaviour::Config();
    return config ? config->dataConfig.get() : nullptr;
}
const GearConfig* Gear() {
    const DataConfig* tables = Tables();
    return tables ? tables->gearConfig.get() : nullptr;
}
const AircraftConfig* Aircraft() {
    const DataConfig* tables = Tables();
    return tables ? tables->aircraftConfig.get() : nullptr;
}

/// The earliest owned item whose value at its level is the largest and above 0; -1 without
/// one. `row(id, level)` answers the item's row or nullptr, `value(row)` the compared number.
template <class RowOf, class ValueOf>
int32_t BestOwned(const Owned& owned, RowOf row, ValueOf value) {
    BigInteger best = 0;
    int32_t bestId = -1;
    for (const auto& item : owned) {
        const auto* data = item ? row(item->id, item->level) : nullptr;
        if (!data) continue;
        const BigInteger itemValue = value(*data);
        if (itemValue > best) {
            best = itemValue;
            bestId = item->id;
        }
    }
    return bestId;
}

/// Some owned item holds the shards of its next level, or 5 at the level cap.
template <class RowOf>
bool AnyUpgradable(const Owned& owned, RowOf row) {
    for (const auto& listed : owned) {
        if (!listed) continue;
        // The first entry of that id is the one that counts.
        const auto first = std::find_if(owned.begin(), owned.end(), [&](const auto& item) { return item && item->id == listed->id; });
        const ItemSaveData& item = **first;
        if (item.level >= GameConstant::MAX_LEVEL_ITEM) {
            if (item.shard >= SHARDS_AT_CAP) return true;
            continue;
        }
        const ItemUpgradeData* next = row(item.id, item.level + 1);
        if (next && item.shard >= next->mergeCost) return true;
    }
    return false;
}

const GearUpgradeData* WeaponRow(int32_t id, int32_t level) {
    const GearConfig* gear = Gear();
    return gear ? gear->GetWeaponsDataByLevel(id, level) : nullptr;
}
const GearUpgradeData* ArmorRow(int32_t id, int32_t level) {
    const GearConfig* gear = Gear();
    return gear ? gear->GetArmorDataByLevel(id, level) : nullptr;
}
const AircraftUpgradeData* AircraftRow(int32_t id, int32_t level) {
    const AircraftConfig* aircraft = Aircraft();
    return aircraft ? aircraft->GetAircraftDataByLevel(id, level) : nullptr;
}

/// The best owned gear by its equipped effect, or -1 when it is the equipped one.
template <class RowOf>
int32_t BetterThanEquipped(const Owned& owned, RowOf row, int32_t equipped) {
    const int32_t best = BestOwned(owned, row, [](const GearUpgradeData& data) { return data.GetEquippedEffect(); });
    return best == equipped ? -1 : best;
}

}  // namespace

bool GamePlayGroup::isHaveCrystalToUpgrade() const {
    auto battle = BattleData();
    return battle->cyrstal > 0 && battle->GetPlayerShipLevel() < GameConstant::MAX_LEVEL_SHIP;
}

bool GamePlayGroup::isHaveMasteryPointToUpgrade() const {
    const MasteryController* mastery = Controllers::Get<MasteryController>();
    if (!mastery || !mastery->masteryConfig || !mastery->masterySaveData) return false;
    const MasterySaveData* record = mastery->masterySaveData.get();
    const int32_t free = mastery->GetFreePoint();
    for (const auto& [id, node] : record->dictMasteryNode) {
        if (!mastery->IsAvailableToUpgrade(id)) continue;
        const Drovik::MasteryData* row = mastery->masteryConfig->GetNodeData(id);
        if (row && free >= row->cost) return true;
    }
    return false;
}

int32_t GamePlayGroup::BetterWeaponId() const {
    auto battle = BattleData();
    return BetterThanEquipped(battle->weaponOwns, WeaponRow, battle->equippedItem.weaponId);
}

int32_t GamePlayGroup::BetterArmorId() const {
    auto battle = BattleData();
    return BetterThanEquipped(battle->armorOwns, ArmorRow, battle->equippedItem.armorId);
}

bool GamePlayGroup::isHaveWeaponToUpgrade() const { return AnyUpgradable(BattleData()->weaponOwns, WeaponRow); }
bool GamePlayGroup::isHaveArmorToUpgrade() const { return AnyUpgradable(BattleData()->armorOwns, ArmorRow); }
bool GamePlayGroup::isHaveAircraftToUpgrade() const { return AnyUpgradable(BattleData()->aircraftOwns, AircraftRow); }

bool GamePlayGroup::isHaveEmptyAircraftSlot() const {
    const EquippedItem& equipped = BattleData()->equippedItem;
    const auto flying = std::count_if(equipped.aircrafts.begin(), equipped.aircrafts.end(), [](int32_t id) { return id >= 0; });
    return flying < equipped.airCraftSlot;
}

int32_t GamePlayGroup::BetterAircarftId() const {
    auto battle = BattleData();
    const EquippedItem& equipped = battle->equippedItem;
    if (equipped.airCraftSlot <= 0 || !isHaveEmptyAircraftSlot()) return -1;
    // No candidate until an aircraft beats 0: aircraft 0 is not suggested by default.
    const int32_t best = BestOwned(battle->aircraftOwns, AircraftRow,
                                   [](const AircraftUpgradeData& data) { return data.GetCorrectionFactor(); });
    const bool flying = std::find(equipped.aircrafts.begin(), equipped.aircrafts.end(), best) != equipped.aircrafts.end();
    return flying ? -1 : best;
}

bool GamePlayGroup::isHaveFreeGold() const { return ShopSaveData()->dailyGoldFree > 0; }
bool GamePlayGroup::isHaveFreeGem() const { return ShopSaveData()->dailyGemFree > 0; }

}  // namespace Drovik
