#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigInteger.h"
#include "core/GameConstant.h"
#include "core/IData.h"
#include "core/JsonFieldsFwd.h"
#include "core/OrderedMap.h"
#include "features/blessing/BlessingType.h"
#include "state/AdsVipSave.h"
#include "state/BlessingActiveData.h"
#include "state/BlessingSaveData.h"
#include "state/EquippedItem.h"
#include "state/ExpeditionSaveData.h"
#include "state/FuseData.h"
#include "state/ItemEnhanceAllData.h"
#include "state/ItemSaveData.h"
#include "state/PlayerShipUnlockData.h"
#include "state/ShipExpData.h"
#include "state/StatType.h"
#include "state/StatUpgradeSaveData.h"

namespace Drovik {

class AircraftConfig;
class DataConfig;
class GearConfig;

/// Everything the player owns and has upgraded for battle, and the rules that change it: stat
/// upgrade levels, the admiral's level, the weapon, armour and aircraft inventories with their
/// enhancement and fusing, the merge board, the player ships, crystals, expedition keys,
/// blessings and the ads-VIP level. Stored under "BATTLE_DATA_SECRET"; its operations change
/// memory only and raise the events that make the stats recompute.
///
/// Ids that the tables no longer know (an item, a ship, a level row) are skipped: a save made
/// with an older table must still load and play.
class BattleSaveData : public IData, public std::enable_shared_from_this<BattleSaveData> {
public:
    static constexpr std::string_view BATTLE_DATA_SECRET = "BATTLE_DATA_SECRET";
    static constexpr int32_t MAX_ITEM_LEVEL = GameConstant::MAX_LEVEL_ITEM;
    /// Five copies of a maxed item fuse into one copy of the next id.
    static constexpr int32_t FUSE_SHARDS = GameConstant::NUM_FUSE_ITEM;
    // The last id fuses into nothing.
    static constexpr int32_t MAX_FUSE_GEAR_ID = GameConstant::MAX_ID_GEAR - 1;
    static constexpr int32_t MAX_FUSE_AIRCRAFT_ID = GameConstant::MAX_ID_AIRCRAFT - 1;
    static constexpr int32_t MAX_LEVEL_ATK_SPD = 60;
    static constexpr int32_t MAX_LEVEL_CRIT_RATE = 20;
    static constexpr int32_t DAILY_ADS_UPGRADE = 10;
    static constexpr int32_t MAX_LEVEL_BLESSING = 30;

    // --- Fields, in stored order. Records in lists and dictionaries are shared, so a caller
    // may keep one while the list grows.
    EquippedItem equippedItem;
    std::vector<std::shared_ptr<StatUpgradeSaveData>> levelsStat;
    std::vector<std::shared_ptr<ItemSaveData>> weaponOwns;
    std::vector<std::shared_ptr<ItemSaveData>> armorOwns;
    std::vector<std::shared_ptr<ItemSaveData>> aircraftOwns;
    int32_t buyShipCount = 1;
    int32_t mergeShipCount = 1;
    int32_t shipUpgradeAtkCount = 1;
    int32_t shipUpgradeHpCount = 1;
    BigInteger buyShipCost = 200;
    BigInteger mergeShipCost = 200;
    std::string shipUpgradeAtkCost = "11";
    std::string shipUpgradeHpCost = "7";
    bool isLoseBossFight = false;
    bool isBuyShipFirstTime = true;
    bool isMergeShipFirstTime = true;
    bool isFirstTimeLoseBoss = true;
    bool isLevelUpFirstTime = true;
    int32_t playerExp = 0;
    int32_t playerLevel = 1;
    int32_t adsBuyShip = DAILY_ADS_UPGRADE;
    int32_t adsMergeShip = DAILY_ADS_UPGRADE;
    /// Fleet size: the most ships the board and its stock hold together (the buy controls
    /// keep to it).
    int32_t numSlotMergeShips = 5;
    /// The merge board: a position (0 and up) or a stock place (negative) to the ship's merge
    /// level (from 1).
    OrderedMap<int32_t, int32_t> dictSaveMergeShip;
    BigInteger cyrstal = 0;
    ExpeditionSaveData expeditionSave;
    BlessingSaveData blessingSave;
    AdsVipSave adsVipSave;
    OrderedMap<BlessingType, std::shared_ptr<BlessingActiveData>> dictActiveBlessing;
    bool isAutoReinforcement = false;
    /// Owned player ships by id.
    OrderedMap<int32_t, std::shared_ptr<ShipExpData>> dictPlayerShip;
    /// Unlock progress by player ship id (the table row holds the target).
    OrderedMap<int32_t, std::shared_ptr<PlayerShipUnlockData>> dictShipUnlockCondition;

    // --- Tables read.
    std::shared_ptr<Drovik::DataConfig> DataConfig() const;
    std::shared_ptr<Drovik::GearConfig> GearConfig() const;
    std::shared_ptr<Drovik::AircraftConfig> AircraftConfig() const;

    /// Completes a fresh or older record after loading; run once per start.
    void InitFirstTime();

    // --- Stat upgrades and the admiral's level.
    std::shared_ptr<StatUpgradeSaveData> GetStats(StatType id) const;
    /// One level up (attack speed stops at 60, critical rate at 20); raises "GamePlay.UP_STATS",
    /// also at the cap. A stat without an entry does nothing.
    void UpgradeStat(StatType id);
    /// Adds 1 to one of this record's counters (`buyShipCount`, `mergeShipCount`, ...).
    void AddUpgradeShipCount(int32_t& val);
    /// One experience point; at the threshold of the next level the level rises (at most one
    /// per call) and "GamePlay.LEVEL_UP" is raised.
    void AddPlayerExp();

    // --- Inventories. A new id arrives at level 1 with one shard, whatever the quantity; an
    // owned one gains `quantity` shards.
    void AddWeaponItem(int32_t id, int32_t quantity);
    void AddArmorItem(int32_t id, int32_t quantity);
    void AddAircraftItem(int32_t id, int32_t quantity);
    /// At most one level, when the shards pay the next level's cost. An item without a next
    /// level row (or at level 100) is at its maximum and stays.
    void UpgradeWeapon(int32_t id);
    void UpgradeArmor(int32_t id);
    void UpgradeAircraft(int32_t id);
    /// As many levels as the shards pay, up to the maximum; nullptr when not one was paid.
    std::shared_ptr<ItemEnhanceAllData> UpgradeWeaponMaxLevel(int32_t id);
    std::shared_ptr<ItemEnhanceAllData> UpgradeArmorMaxLevel(int32_t id);
    std::shared_ptr<ItemEnhanceAllData> UpgradAircraftMaxLevel(int32_t id);
    /// Sorts the list by id, then visits each entry that was there at the start once: below
    /// level 100 it is enhanced as far as its shards pay; at 100 with five shards or more (and
    /// an id that may fuse) every five shards become one copy of id + 1, reported in `lstFuse`.
    /// Answers the enhancements.
    std::vector<std::shared_ptr<ItemEnhanceAllData>> UpgradeAllWeaponToMax(std::vector<FuseData>& lstFuse);
    std::vector<std::shared_ptr<ItemEnhanceAllData>> UpgradeAllArmorToMax(std::vector<FuseData>& lstFuse);
    std::vector<std::shared_ptr<ItemEnhanceAllData>> UpgradeAllAircraftToMax(std::vector<FuseData>& lstFuse);
    /// Sums of the owned items' effects at their levels, in percent; aircraft tagged `Drone`
    /// add the accessories' drone bonus each.
    BigInteger OwnedEffectWeapons() const;
    BigInteger OwnedEffectArmors() const;
    BigInteger OwnedEffectAircrafts() const;
    /// The owned entry of the equipped weapon or armour, or nullptr.
    std::shared_ptr<ItemSaveData> GetWeaponEquipped() const;
    std::shared_ptr<ItemSaveData> GetArmorEquipped() const;
    /// Deck position `slotId` mod 5 holds `id` (-1 empties it); no event.
    void EquipAircraft(int32_t slotId, int32_t id);

    // --- The merge board.
    void SaveMergeShip(int32_t posId, int32_t entityId);
    void RemoveMergeShip(int32_t posId);
    /// True when two ships of the fleet, on the board or in stock, share a level.
    bool isHaveShipToMerge() const;
    void AddSlotMergeShips(int32_t slot);
    /// Takes `amount` from one of the advertisement counters (`adsBuyShip`, `adsMergeShip`);
    /// raises "CURRENCY_CHANGE".
    void UseAdsUpgrade(int32_t& val, int32_t amount);
    /// The daily reset of both advertisement counters.
    void ResetAdsMergeShip();

    // --- Crystals: negative to spend (the caller checks the balance); raises "CURRENCY_CHANGE".
    void AddCrystal(const BigInteger& amount);

    // --- Player ships.
    /// Raises "EQUIP_SHIP".
    void EquipShip(int32_t id);
    /// Adds unlock progress; reaching the row's target owns the ship (level 1) and equips it.
    void UnlockShip(int32_t id, int32_t amount);
    /// The ship's unlock progress, or nullptr for an id without an entry.
    std::shared_ptr<PlayerShipUnlockData> GetShipUnlockCondition(int32_t id) const;
    /// Adds experience to an owned ship; nothing for a ship not owned.
    void LevelUpPlayerShip(int32_t id, int32_t exp);
    /// Adds `level` levels to an owned ship and restarts its experience.
    void LevelUpEquipShip(int32_t id, int32_t level);
    /// The equipped ship's experience and level; 0 when it is not owned.
    int32_t GetPlayerShipExp() const;
    int32_t GetPlayerShipLevel() const;
    /// An owned ship's level; 0 for a ship not owned.
    int32_t GetShipLevel(int32_t id) const;
    /// The sum of the owned ships' levels.
    int32_t GetMasteryPoint() const;

    // --- Expeditions: the daily top-up (advertisement keys back to 2, held keys up to 2).
    void ResetKeyExpedition();

    // --- Blessings.
    /// Adds every blessing missing from `dictActiveBlessing`, inactive with its full time.
    void InitBlessing();
    /// The blessing's timer; nullptr before `InitBlessing` or for a value outside the three.
    std::shared_ptr<BlessingActiveData> GetActiveBlessingActiveData(BlessingType type) const;
    void ResetBlessingActiveData(BlessingType type);
    void UpBlessing(BlessingType type);
    int32_t GetBlessingAdsCount(BlessingType type) const;
    /// Activations / 2 + 1, clamped to 1 ... 30; 0 for a value outside the three.
    int32_t GetLevelBlessing(BlessingType type) const;
    /// Every blessing has been activated at least once.
    bool isActivedBlessing() const;

    // --- Ads-VIP: counts `amount` watched advertisements towards the levels; raises
    // "DAILY_QUEST_UPDATE" once, and "GamePlay.UP_STATS" once when a level was gained.
    void AddAdsVip(int32_t amount);

    DROVIK_JSON_DECLARE(BattleSaveData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
