/*
 * Keeps the rules that change the player's battle record in memory. The weapon, armour and
 * aircraft methods bind their own list and table into a short-lived Inventory and hand it to
 * shared helpers, so enhancing and fusing follow one set of rules. InitFirstTime comes first after
 * loading: it drops empty entries, then fills in the defaults that the other methods look up.
 * Tables are fetched from the pooled GameConfig on each call, and a missing one means no cost, no
 * effect or no level gain. Several changes raise an event once the fields hold their new values.
 */
#include "state/BattleSaveData.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Log.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "features/aircraft/AircraftConfig.h"
#include "features/aircraft/AircraftTags.h"
#include "features/dailyquest/DailyQuestType.h"
#include "features/equipment/GearConfig.h"
#include "features/shop/ShopSummonConfig.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "state/LevelSelectConfig.h"
#include "state/PlayerShipConfig.h"
#include "state/VipAdsConfig.h"

namespace Drovik {

namespace {

using ItemList = std::vector<std::shared_ptr<ItemSaveData>>;

// InitBlessing fills these and ResetBlessingActiveData accepts no others. A new blessing also
// needs its own case in Counter, or its count and level stay 0.
constexpr BlessingType BLESSINGS[] = {BlessingType::MilitaryFunding, BlessingType::PremiumAmmo,
                                      BlessingType::FastReload};

// What differs between the three inventories: their list, their table and how far they fuse.
struct Inventory {
    // A reference into the record, so an Inventory must not outlive the BattleSaveData it was
    // bound to.
    ItemList& owns;
    /// The shards that raise an item to `level`; none when the table has no such row.
    std::function<std::optional<int32_t>(int32_t id, int32_t level)> mergeCost;
    // Supplies the icon and frame for an id; UpgradeMaxLevel fills in the two levels afterwards.
    std::function<std::shared_ptr<ItemEnhanceAllData>(int32_t id)> report;
    // Inclusive: an item with this id still fuses into the id after it.
    int32_t maxFuseId;
};

// Scans in list order and answers the first match, so the list need not be sorted. The result
// shares the stored record, and changes made through it reach the save.
std::shared_ptr<ItemSaveData> Find(const ItemList& owns, int32_t id) {
    for (const auto& item : owns)
        if (item && item->id == id) return item;
    return nullptr;
}

// The quantity counts only for an item already owned: granting 4 of an owned id adds 4 shards,
// while a new id gets a single shard.
void AddItem(ItemList& owns, int32_t id, int32_t quantity) {
    if (auto item = Find(owns, id)) {
        item->shard += quantity;
        return;
    }
    // A new item starts with its one copy, whatever the quantity; callers granting more call
    // again for the rest.
    owns.push_back(std::make_shared<ItemSaveData>(id, 1, 1));
}

// An empty result means the item is at its maximum, either by the level cap or because the table
// has no row for the next level. Callers must test it before reading the cost.
std::optional<int32_t> NextCost(const Inventory& inventory, const ItemSaveData& item) {
    if (item.level >= BattleSaveData::MAX_ITEM_LEVEL) return std::nullopt;
    return inventory.mergeCost(item.id, item.level + 1);
}

void Upgrade(const Inventory& inventory, int32_t id) {
    auto item = Find(inventory.owns, id);
    if (!item) return;
    const auto cost = NextCost(inventory, *item);
    // The cost is tested before anything is changed, so a level is either paid in full or not
    // started.
    if (!cost || item->shard < *cost) return;
    item->level += 1;
    item->shard -= *cost;
}

// Pays level after level until the shards fall short or no next cost exists. With 7 shards and
// costs of 2, 4 and 6, two levels are paid and 1 shard is left. Answers nullptr when not even the
// first level can be paid, so a report stands for at least one level gained.
std::shared_ptr<ItemEnhanceAllData> UpgradeMaxLevel(const Inventory& inventory, ItemSaveData& item) {
    auto cost = NextCost(inventory, item);
    if (!cost || item.shard < *cost) return nullptr;
    // Kept before the loop raises the level, since the report shows both ends of the climb.
    const int32_t prevLevel = item.level;
    do {
        item.level += 1;
        item.shard -= *cost;
        // The cost belongs to the level just reached, so it is looked up again after each step;
        // the loop ends when there is none.
        cost = NextCost(inventory, item);
    } while (cost && item.shard >= *cost);
    auto result = inventory.report(item.id);
    result->prevLevel = prevLevel;
    result->nextLevel = item.level;
    return result;
}

std::shared_ptr<ItemEnhanceAllData> UpgradeMaxLevel(const Inventory& inventory, int32_t id) {
    auto item = Find(inventory.owns, id);
    return item ? UpgradeMaxLevel(inventory, *item) : nullptr;
}

// One pass either enhances an item or fuses it, not both: an item that reaches the maximum level
// here keeps its remaining shards until the next call.
std::vector<std::shared_ptr<ItemEnhanceAllData>> UpgradeAllToMax(const Inventory& inventory,
                                                                 std::vector<FuseData>& lstFuse) {
    // The caller's list is emptied first, so it holds the fuses of this call alone.
    lstFuse.clear();
    std::vector<std::shared_ptr<ItemEnhanceAllData>> result;
    ItemList& owns = inventory.owns;
    // Ascending ids let fused copies travel upwards: when id + 1 is already owned it is visited
    // after id, and can use the copies it has just been given in the same pass.
    std::stable_sort(owns.begin(), owns.end(), [](const auto& a, const auto& b) {
        if (!a || !b) return !b && a;  // empty entries last
        return a->id < b->id;
    });
    // Items a fuse adds are appended and wait for the next pass.
    const size_t count = owns.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy of the pointer, not a reference into the list: AddItem below may append and make
        // the vector move its entries.
        const std::shared_ptr<ItemSaveData> item = owns[i];
        if (!item) continue;
        if (item->level < BattleSaveData::MAX_ITEM_LEVEL) {
            if (auto enhanced = UpgradeMaxLevel(inventory, *item)) result.push_back(std::move(enhanced));
        } else if (item->shard >= BattleSaveData::FUSE_SHARDS && item->id <= inventory.maxFuseId) {
            // With five shards per fuse, 12 shards make 2 copies of the next id and leave 2 on
            // this item. The quotient must be taken before the remainder overwrites the shards.
            const int32_t quantity = item->shard / BattleSaveData::FUSE_SHARDS;
            item->shard %= BattleSaveData::FUSE_SHARDS;
            const int32_t next = item->id + 1;
            // A new id arrives with one copy, so the rest follows: the player gets all of them.
            if (Find(owns, next)) {
                AddItem(owns, next, quantity);
            } else {
                AddItem(owns, next, 1);
                if (quantity > 1) AddItem(owns, next, quantity - 1);
            }
            lstFuse.push_back({next, quantity});
        }
    }
    return result;
}

// Turns a missing table row into an empty cost, which NextCost's callers read as the maximum
// level.
template <class Row>
std::optional<int32_t> CostOf(const Row* row) {
    if (!row) return std::nullopt;
    return row->mergeCost;
}

// Builds the display part of an enhancement report. The frame keeps its default when the item has
// no grade, the summon table is absent or it has no entry for that grade.
std::shared_ptr<ItemEnhanceAllData> Report(std::string icon, std::optional<Grade> grade) {
    auto data = std::make_shared<ItemEnhanceAllData>();
    data->icon = std::move(icon);
    auto config = Pool::Get<GameConfig>();
    if (grade && config->shopSummonConfig)
        if (const auto* rarity = config->shopSummonConfig->GetRarityData(*grade)) data->frame = rarity->squareFrame;
    return data;
}

// For events that carry no parameter; AddAdsVip passes one and therefore calls EventController
// itself for its quest event.
void Raise(std::string_view gameEvent) { EventController::RaiseEvent(gameEvent); }

}  // namespace

// --------------------------------------------------------------------------- tables

std::shared_ptr<Drovik::DataConfig> BattleSaveData::DataConfig() const { return Pool::Get<GameConfig>()->dataConfig; }

// Passes a missing DataConfig on as nullptr, so callers need a single check for both.
std::shared_ptr<Drovik::GearConfig> BattleSaveData::GearConfig() const {
    auto data = DataConfig();
    return data ? data->gearConfig : nullptr;
}

std::shared_ptr<Drovik::AircraftConfig> BattleSaveData::AircraftConfig() const {
    auto data = DataConfig();
    return data ? data->aircraftConfig : nullptr;
}

// --------------------------------------------------------------------------- completion

void BattleSaveData::InitFirstTime() {
    // A damaged save may hold empty entries; they carry nothing worth keeping.
    auto dropEmpty = [](auto& list, const char* name) {
        // The size is compared afterwards so that a warning appears only when something was
        // removed.
        const auto before = list.size();
        std::erase(list, nullptr);
        if (list.size() != before) engine::Log::Warning(std::string("BattleSaveData: empty entries dropped from ") + name);
    };
    dropEmpty(levelsStat, "levelsStat");
    dropEmpty(weaponOwns, "weaponOwns");
    dropEmpty(armorOwns, "armorOwns");
    dropEmpty(aircraftOwns, "aircraftOwns");
    auto dropEmptyValues = [](auto& map, const char* name) {
        bool dropped = false;
        for (auto it = map.begin(); it != map.end();) {
            if (it->second) {
                ++it;
            } else {
                // Erasing invalidates the iterator, so the loop goes on from the one that erase
                // returns.
                it = map.erase(it);
                dropped = true;
            }
        }
        if (dropped) engine::Log::Warning(std::string("BattleSaveData: empty entries dropped from ") + name);
    };
    // The dictionaries must lose their empty values before the defaults below are added: an empty
    // value would still count as a present key, so its default would be left out.
    dropEmptyValues(dictActiveBlessing, "dictActiveBlessing");
    dropEmptyValues(dictPlayerShip, "dictPlayerShip");
    dropEmptyValues(dictShipUnlockCondition, "dictShipUnlockCondition");

    if (levelsStat.empty()) {
        // Walks the numeric ids from Atk to IncomeBonus, both included, and starts them at level
        // 1. This relies on the stat types between them having consecutive values.
        for (int32_t id = static_cast<int32_t>(StatType::Atk); id <= static_cast<int32_t>(StatType::IncomeBonus); ++id)
            levelsStat.push_back(std::make_shared<StatUpgradeSaveData>(id, 1));
    }
    auto& deck = equippedItem.aircrafts;
    if (deck.empty()) {
        // An empty deck is the normal state of a fresh record and is filled silently; another
        // wrong size is reported below and cut or padded, keeping the leading positions.
        deck.assign(EquippedItem::AIRCRAFT_SLOTS, EquippedItem::NONE);
    } else if (deck.size() != static_cast<size_t>(EquippedItem::AIRCRAFT_SLOTS)) {
        engine::Log::Warning("BattleSaveData: aircraft deck of " + std::to_string(deck.size()) +
                             " positions set to 5");
        deck.resize(EquippedItem::AIRCRAFT_SLOTS, EquippedItem::NONE);
    }
    // A record without ships receives ship 1 at level 1 with no experience.
    if (dictPlayerShip.empty()) dictPlayerShip.insert_or_assign(1, std::make_shared<ShipExpData>(1, 0));

    auto data = DataConfig();
    if (auto ships = data ? data->playerShipConfig : nullptr) {
        // Ships added to the table later get their entries on the next start.
        for (size_t i = dictShipUnlockCondition.size(); i < ships->shipData.size(); ++i) {
            // Ship ids start at 1 while rows start at 0, so row 0 belongs to ship 1. try_emplace
            // leaves progress already stored under an id untouched.
            const auto& row = ships->shipData[i];
            dictShipUnlockCondition.try_emplace(static_cast<int32_t>(i + 1),
                                                std::make_shared<PlayerShipUnlockData>(row.unlockData.type, 0));
        }
    }
    // Runs after empty blessing entries were dropped, so those are created afresh too.
    InitBlessing();
}

// --------------------------------------------------------------------------- stats and admiral

std::shared_ptr<StatUpgradeSaveData> BattleSaveData::GetStats(StatType id) const {
    // The stored stat ids are plain integers, hence the cast. The shared entry is answered, so
    // UpgradeStat can change it in place.
    for (const auto& stat : levelsStat)
        if (stat && stat->id == static_cast<int32_t>(id)) return stat;
    return nullptr;
}

void BattleSaveData::UpgradeStat(StatType id) {
    auto stat = GetStats(id);
    if (!stat) return;
    stat->level += 1;
    // Capped after the increment: attack speed at 60 goes to 61 and comes straight back to 60.
    // Stats other than these two have no cap here.
    if (id == StatType::AtkSpd) stat->level = std::min(stat->level, MAX_LEVEL_ATK_SPD);
    if (id == StatType::CritRate) stat->level = std::min(stat->level, MAX_LEVEL_CRIT_RATE);
    Raise(EventName::GAMEPLAY_UP_STATS);
}

// Takes the counter by reference, so one method serves all of the record's counters.
void BattleSaveData::AddUpgradeShipCount(int32_t& val) { val += 1; }

void BattleSaveData::AddPlayerExp() {
    playerExp += 1;
    auto data = DataConfig();
    auto levels = data ? data->levelSelectConfig : nullptr;
    // The point gained above is kept even when there is no level table to compare it with.
    if (!levels) return;
    // The threshold is that of the level about to be reached. At level 1 with a threshold of 10
    // for level 2, the tenth point raises the level and the count restarts from 0.
    if (playerExp >= levels->GetExpByLevel(playerLevel + 1)) {
        playerExp = 0;
        playerLevel += 1;
        Raise(EventName::GAMEPLAY_LEVEL_UP);
    }
}

// --------------------------------------------------------------------------- inventories

namespace {

// One inventory bound to its table's look-ups; a missing table leaves every item at its maximum.
template <class Config, class Row>
Inventory Bind(ItemList& owns, std::shared_ptr<Config> config, const Row* (Config::*levelRow)(int32_t, int32_t) const,
               std::string (Config::*sprite)(int32_t) const, std::optional<Grade> (Config::*rarity)(int32_t) const,
               int32_t maxFuseId) {
    // The lambdas hold the table by shared_ptr, which keeps it alive as long as the Inventory,
    // whereas the list is only referred to.
    return {owns,
            [config, levelRow](int32_t id, int32_t level) -> std::optional<int32_t> {
                if (!config) return std::nullopt;
                return CostOf((config.get()->*levelRow)(id, level));
            },
            [config, sprite, rarity](int32_t id) {
                // Gives a report with neither icon nor frame. UpgradeMaxLevel does not get this
                // far without a table, because no cost is found first.
                if (!config) return Report({}, {});
                return Report((config.get()->*sprite)(id), (config.get()->*rarity)(id));
            },
            maxFuseId};
}

// Outside the class, GearConfig in the member pointers names the table type, while
// record.GearConfig() calls the accessor.
Inventory WeaponInventory(BattleSaveData& record) {
    return Bind(record.weaponOwns, record.GearConfig(), &GearConfig::GetWeaponsDataByLevel, &GearConfig::GetWeaponSpr,
                &GearConfig::GetWeaponRarity, BattleSaveData::MAX_FUSE_GEAR_ID);
}

Inventory ArmorInventory(BattleSaveData& record) {
    return Bind(record.armorOwns, record.GearConfig(), &GearConfig::GetArmorDataByLevel, &GearConfig::GetArmorSpr,
                &GearConfig::GetArmorRarity, BattleSaveData::MAX_FUSE_GEAR_ID);
}

Inventory AircraftInventory(BattleSaveData& record) {
    return Bind(record.aircraftOwns, record.AircraftConfig(), &AircraftConfig::GetAircraftDataByLevel,
                &AircraftConfig::GetAircraftSpr, &AircraftConfig::GetAircraftRarity,
                BattleSaveData::MAX_FUSE_AIRCRAFT_ID);
}

// The owned effects of a list at the items' levels; items without a row add nothing.
template <class Config, class Row>
BigInteger SumOwnedEffects(const ItemList& owns, const Config& config,
                           const Row* (Config::*levelRow)(int32_t, int32_t) const) {
    // Levels are looked up exactly, so an item whose level has no row is skipped rather than given
    // the nearest row.
    BigInteger sum = 0;
    for (const auto& item : owns)
        if (item)
            if (const Row* row = (config.*levelRow)(item->id, item->level)) sum += row->GetOwnedEffect();
    return sum;
}

}  // namespace

void BattleSaveData::AddWeaponItem(int32_t id, int32_t quantity) { AddItem(weaponOwns, id, quantity); }
void BattleSaveData::AddArmorItem(int32_t id, int32_t quantity) { AddItem(armorOwns, id, quantity); }
void BattleSaveData::AddAircraftItem(int32_t id, int32_t quantity) { AddItem(aircraftOwns, id, quantity); }

// The Inventory is built anew for each call and dropped afterwards, so it uses the table that is
// current at that moment.
void BattleSaveData::UpgradeWeapon(int32_t id) { Upgrade(WeaponInventory(*this), id); }
void BattleSaveData::UpgradeArmor(int32_t id) { Upgrade(ArmorInventory(*this), id); }
void BattleSaveData::UpgradeAircraft(int32_t id) { Upgrade(AircraftInventory(*this), id); }

std::shared_ptr<ItemEnhanceAllData> BattleSaveData::UpgradeWeaponMaxLevel(int32_t id) {
    return UpgradeMaxLevel(WeaponInventory(*this), id);
}
std::shared_ptr<ItemEnhanceAllData> BattleSaveData::UpgradeArmorMaxLevel(int32_t id) {
    return UpgradeMaxLevel(ArmorInventory(*this), id);
}
std::shared_ptr<ItemEnhanceAllData> BattleSaveData::UpgradAircraftMaxLevel(int32_t id) {
    return UpgradeMaxLevel(AircraftInventory(*this), id);
}

std::vector<std::shared_ptr<ItemEnhanceAllData>> BattleSaveData::UpgradeAllWeaponToMax(std::vector<FuseData>& lstFuse) {
    return UpgradeAllToMax(WeaponInventory(*this), lstFuse);
}
std::vector<std::shared_ptr<ItemEnhanceAllData>> BattleSaveData::UpgradeAllArmorToMax(std::vector<FuseData>& lstFuse) {
    return UpgradeAllToMax(ArmorInventory(*this), lstFuse);
}
std::vector<std::shared_ptr<ItemEnhanceAllData>> BattleSaveData::UpgradeAllAircraftToMax(
    std::vector<FuseData>& lstFuse) {
    return UpgradeAllToMax(AircraftInventory(*this), lstFuse);
}

BigInteger BattleSaveData::OwnedEffectWeapons() const {
    auto gear = GearConfig();
    // The Drovik:: prefix is needed inside members, where the accessor of the same name hides the
    // class.
    return gear ? SumOwnedEffects(weaponOwns, *gear, &Drovik::GearConfig::GetWeaponsDataByLevel) : BigInteger(0);
}

BigInteger BattleSaveData::OwnedEffectArmors() const {
    auto gear = GearConfig();
    return gear ? SumOwnedEffects(armorOwns, *gear, &Drovik::GearConfig::GetArmorDataByLevel) : BigInteger(0);
}

BigInteger BattleSaveData::OwnedEffectAircrafts() const {
    auto aircraft = AircraftConfig();
    if (!aircraft) return 0;
    BigInteger sum = SumOwnedEffects(aircraftOwns, *aircraft, &Drovik::AircraftConfig::GetAircraftDataByLevel);
    // Read once before the loop, since the same bonus applies to all drones.
    const BigInteger droneBonus = Pool::Get<AccessoriesSaveData>()->ownedEffectDroneBonus;
    for (const auto& item : aircraftOwns) {
        if (!item) continue;
        const auto* tags = aircraft->GetAircraftTags(item->id);
        // Added once per tagged aircraft, whatever its level or shards: with a bonus of 5, three
        // owned drones add 15 to the sum. An aircraft without tags adds nothing here.
        if (tags && std::find(tags->begin(), tags->end(), AircraftTags::Drone) != tags->end()) sum += droneBonus;
    }
    return sum;
}

// The equipped slot stores an id only; an id that is not in the list gives nullptr.
std::shared_ptr<ItemSaveData> BattleSaveData::GetWeaponEquipped() const { return Find(weaponOwns, equippedItem.weaponId); }
std::shared_ptr<ItemSaveData> BattleSaveData::GetArmorEquipped() const { return Find(armorOwns, equippedItem.armorId); }

void BattleSaveData::EquipAircraft(int32_t slotId, int32_t id) {
    // A negative position counts from the end instead of falling off the deck.
    const int32_t slot = ((slotId % EquippedItem::AIRCRAFT_SLOTS) + EquippedItem::AIRCRAFT_SLOTS) %
                         EquippedItem::AIRCRAFT_SLOTS;
    auto& deck = equippedItem.aircrafts;
    // Protects the write below when the deck is still shorter than the position, for example
    // before InitFirstTime has filled it.
    if (deck.size() <= static_cast<size_t>(slot)) deck.resize(EquippedItem::AIRCRAFT_SLOTS, EquippedItem::NONE);
    deck[slot] = id;
}

// --------------------------------------------------------------------------- merge board

void BattleSaveData::SaveMergeShip(int32_t posId, int32_t entityId) { dictSaveMergeShip.insert_or_assign(posId, entityId); }

void BattleSaveData::RemoveMergeShip(int32_t posId) { dictSaveMergeShip.erase(posId); }

bool BattleSaveData::isHaveShipToMerge() const {
    std::unordered_set<int32_t> levels;
    // insert reports false for a level already seen, so levels 1, 3, 1 answer true at the third
    // ship.
    for (const auto& [pos, level] : dictSaveMergeShip)
        if (!levels.insert(level).second) return true;
    return false;
}

void BattleSaveData::AddSlotMergeShips(int32_t slot) { numSlotMergeShips += slot; }

// The reference lets the caller choose which advertisement counter pays.
void BattleSaveData::UseAdsUpgrade(int32_t& val, int32_t amount) {
    val -= amount;
    Raise(EventName::CURRENCY_CHANGE);
}

void BattleSaveData::ResetAdsMergeShip() {
    // Set rather than added to, so unused advertisements do not carry over.
    adsBuyShip = DAILY_ADS_UPGRADE;
    adsMergeShip = DAILY_ADS_UPGRADE;
}

void BattleSaveData::AddCrystal(const BigInteger& amount) {
    cyrstal += amount;
    Raise(EventName::CURRENCY_CHANGE);
}

// --------------------------------------------------------------------------- player ships

void BattleSaveData::EquipShip(int32_t id) {
    equippedItem.shipId = id;
    Raise(EventName::EQUIP_SHIP);
}

// Progress is counted first, then compared with the target. With a target of 3, adding 2 leaves
// the ship locked and adding 1 more grants and equips it.
void BattleSaveData::UnlockShip(int32_t id, int32_t amount) {
    auto data = DataConfig();
    const PlayerShipData* row = data && data->playerShipConfig ? data->playerShipConfig->GetPlayerShipData(id) : nullptr;
    auto entry = GetShipUnlockCondition(id);
    // Both are needed: the row holds the target and the entry holds the progress. Without either,
    // the call is logged and changes nothing.
    if (!row || !entry) {
        engine::Log::Warning("BattleSaveData: no player ship " + std::to_string(id) + " to unlock");
        return;
    }
    entry->amount += amount;
    // Reaching the target again must not replace a ship already owned, as that would put its level
    // and experience back to the start and equip it once more.
    if (entry->amount >= row->unlockData.amount && !dictPlayerShip.contains(id)) {
        dictPlayerShip.insert_or_assign(id, std::make_shared<ShipExpData>(1, 0));
        EquipShip(id);
    }
}

std::shared_ptr<PlayerShipUnlockData> BattleSaveData::GetShipUnlockCondition(int32_t id) const {
    auto it = dictShipUnlockCondition.find(id);
    return it == dictShipUnlockCondition.end() ? nullptr : it->second;
}

// Only collects experience; turning it into levels is left to LevelUpEquipShip, which also clears
// it.
void BattleSaveData::LevelUpPlayerShip(int32_t id, int32_t exp) {
    auto it = dictPlayerShip.find(id);
    if (it == dictPlayerShip.end() || !it->second) return;
    it->second->exp += exp;
}

void BattleSaveData::LevelUpEquipShip(int32_t id, int32_t level) {
    auto it = dictPlayerShip.find(id);
    if (it == dictPlayerShip.end() || !it->second) return;
    it->second->level += level;
    it->second->exp = 0;
}

// The equipped id may name a ship that is not owned, so the look-up can fail and then gives 0.
int32_t BattleSaveData::GetPlayerShipExp() const {
    auto it = dictPlayerShip.find(equippedItem.shipId);
    return it == dictPlayerShip.end() || !it->second ? 0 : it->second->exp;
}

int32_t BattleSaveData::GetPlayerShipLevel() const { return GetShipLevel(equippedItem.shipId); }

int32_t BattleSaveData::GetShipLevel(int32_t id) const {
    auto it = dictPlayerShip.find(id);
    return it == dictPlayerShip.end() || !it->second ? 0 : it->second->level;
}

// Owned ships at levels 3 and 5 give 8 points.
int32_t BattleSaveData::GetMasteryPoint() const {
    int32_t sum = 0;
    for (const auto& [id, ship] : dictPlayerShip)
        if (ship) sum += ship->level;
    return sum;
}

// --------------------------------------------------------------------------- expeditions

void BattleSaveData::ResetKeyExpedition() {
    // Pointers, not copies, so both loops write to the save itself.
    KeyData* keys[] = {&expeditionSave.crystalKey, &expeditionSave.bossKey, &expeditionSave.siegeKey,
                       &expeditionSave.hydraKey};
    for (KeyData* k : keys) k->adsKey = KeyData::DAILY_KEYS;
    // Raises a low stock without taking keys away: with a daily 2, a stock of 0 becomes 2 and a
    // stock of 5 stays 5. Advertisement keys are set outright instead.
    for (KeyData* k : keys) k->key = std::max(k->key, KeyData::DAILY_KEYS);
}

// --------------------------------------------------------------------------- blessings

void BattleSaveData::InitBlessing() {
    // Existing entries are left alone, so a blessing that is running keeps its state and remaining
    // time, and a repeated call changes nothing.
    for (BlessingType type : BLESSINGS)
        if (!dictActiveBlessing.contains(type))
            dictActiveBlessing.insert_or_assign(type,
                                                std::make_shared<BlessingActiveData>(false, BlessingActiveData::DURATION));
}

std::shared_ptr<BlessingActiveData> BattleSaveData::GetActiveBlessingActiveData(BlessingType type) const {
    auto it = dictActiveBlessing.find(type);
    return it == dictActiveBlessing.end() ? nullptr : it->second;
}

void BattleSaveData::ResetBlessingActiveData(BlessingType type) {
    // Checked first because the indexing below creates an entry for a type it does not find.
    if (std::find(std::begin(BLESSINGS), std::end(BLESSINGS), type) == std::end(BLESSINGS)) return;
    auto& entry = dictActiveBlessing[type];
    if (!entry) entry = std::make_shared<BlessingActiveData>();
    entry->isActive = false;
    entry->timeRemain = BlessingActiveData::DURATION;
}

namespace {

// Picks the advertisement counter of a blessing. As a template it serves both const and non-const
// callers: a const save yields a pointer to const.
template <class Save>
auto* Counter(Save& save, BlessingType type) {
    switch (type) {
        case BlessingType::MilitaryFunding: return &save.militaryFundingCountAds;
        case BlessingType::PremiumAmmo: return &save.premiumAmmoCountAds;
        case BlessingType::FastReload: return &save.fastReloadCountAds;
    }
    // The cast gives this nullptr the same type as the other returns, which the deduced return
    // type requires.
    return static_cast<decltype(&save.militaryFundingCountAds)>(nullptr);
}

}  // namespace

void BattleSaveData::UpBlessing(BlessingType type) {
    if (int32_t* counter = Counter(blessingSave, type)) *counter += 1;
}

int32_t BattleSaveData::GetBlessingAdsCount(BlessingType type) const {
    const int32_t* counter = Counter(blessingSave, type);
    return counter ? *counter : 0;
}

int32_t BattleSaveData::GetLevelBlessing(BlessingType type) const {
    const int32_t* counter = Counter(blessingSave, type);
    // Two advertisements make a level: counts 0 and 1 give level 1, 2 gives level 2, and from 58
    // on the result stays at 30.
    return counter ? std::clamp(*counter / 2 + 1, 1, MAX_LEVEL_BLESSING) : 0;
}

bool BattleSaveData::isActivedBlessing() const {
    return blessingSave.militaryFundingCountAds > 0 && blessingSave.premiumAmmoCountAds > 0 &&
           blessingSave.fastReloadCountAds > 0;
}

// --------------------------------------------------------------------------- ads-VIP

void BattleSaveData::AddAdsVip(int32_t amount) {
    auto data = DataConfig();
    auto vip = data ? data->vipAdsConfig : nullptr;
    bool isLevelUp = false;
    // Advertisements are counted one by one because a gained level can bring a new threshold. With
    // thresholds of 3 and then 5, four advertisements from 0 give one level and leave 1 counted
    // towards the next.
    for (int32_t i = 0; i < amount; ++i) {
        adsVipSave.numAds += 1;
        // Without the VIP table the advertisements are still counted, but no level is gained.
        if (vip && adsVipSave.numAds >= vip->GetAdsVipData(adsVipSave.level).numAds) {
            adsVipSave.level += 1;
            adsVipSave.numAds = 0;
            isLevelUp = true;
        }
    }
    // Locking the weak pointer yields an empty pointer when no shared_ptr owns this record, where
    // shared_from_this would throw.
    EventController::RaiseEvent(EventName::DAILY_QUEST_UPDATE,
                                EventParam(weak_from_this().lock(), DailyQuestType::ADS, int32_t{1}));
    // Raised after the loop, so several levels gained in one call make the stats refresh once.
    if (isLevelUp) Raise(EventName::GAMEPLAY_UP_STATS);
}

}  // namespace Drovik
