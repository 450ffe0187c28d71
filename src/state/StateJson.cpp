// The JSON forms of the state folder's records: members in written order.

#include "core/BigIntegerJson.h"
#include "core/ColorJson.h"
#include "core/JsonFields.h"
#include "state/AdsVipSave.h"
#include "state/BaseItemSaveData.h"
#include "state/BattleSaveData.h"
#include "state/BlessingActiveData.h"
#include "state/BlessingSaveData.h"
#include "state/DateTimeController.h"
#include "state/DateTimeSaveData.h"
#include "state/EquippedItem.h"
#include "state/ExpeditionSaveData.h"
#include "state/GameConfig.h"
#include "state/IslandSpriteData.h"
#include "state/ItemSaveData.h"
#include "state/KeyData.h"
#include "state/LevelSelectConfig.h"
#include "state/LevelSelectData.h"
#include "state/MergeShipConfig.h"
#include "state/MergeShipCostData.h"
#include "state/MergeShipData.h"
#include "state/PlayerConfig.h"
#include "state/PlayerExpData.h"
#include "state/PlayerSecret.h"
#include "state/PlayerShipConfig.h"
#include "state/PlayerShipData.h"
#include "state/PlayerShipLevelData.h"
#include "state/PlayerShipSkillData.h"
#include "state/PlayerShipTalentData.h"
#include "state/PlayerShipUnlockData.h"
#include "state/PrefabConfig.h"
#include "state/ShipExpData.h"
#include "state/SoundClipData.h"
#include "state/Stage.h"
#include "state/StatsData.h"
#include "state/TalentData.h"
#include "state/UpFleetGemData.h"
#include "state/UpgradeConfig.h"
#include "state/VFXConfig.h"
#include "state/VipAdsConfig.h"
#include "state/VipAdsData.h"

namespace Drovik {

// Binds the state records to their JSON forms: a DEFINE line lists members in written order, and a
// RANGES line before it gives lower and upper bounds by member name. In RANGES the names are
// strings, so a renamed member has to be changed in both lines. Bounds follow the code that uses
// the values: `adsBuyShip` runs from 0 to `DAILY_ADS_UPGRADE`, `numSlotMergeShips` starts at 5,
// and `type` of `PlayerShipUnlockData` spans 0 to 7, the values of `UnlockType`, so a new unlock
// kind needs that bound raised. `ItemSaveData` names its base and adds just `shard`.
DROVIK_JSON_RANGES(AdsVipSave, {"*", 0, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(AdsVipSave, level, numAds)
DROVIK_JSON_RANGES(BaseItemSaveData, {"*", 0, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(BaseItemSaveData, id, level)
DROVIK_JSON_RANGES(BattleSaveData, {"*", 0, JsonFields::COUNT_MAX}, {"playerLevel", 1, JsonFields::COUNT_MAX},
                   {"buyShipCount", 1, JsonFields::COUNT_MAX}, {"mergeShipCount", 1, JsonFields::COUNT_MAX},
                   {"shipUpgradeAtkCount", 1, JsonFields::COUNT_MAX},
                   {"shipUpgradeHpCount", 1, JsonFields::COUNT_MAX},
                   {"adsBuyShip", 0, BattleSaveData::DAILY_ADS_UPGRADE},
                   {"adsMergeShip", 0, BattleSaveData::DAILY_ADS_UPGRADE},
                   {"numSlotMergeShips", 5, JsonFields::COUNT_MAX}, {"dictSaveMergeShip", 1, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(BattleSaveData, equippedItem, levelsStat, weaponOwns, armorOwns, aircraftOwns,
                   buyShipCount, mergeShipCount, shipUpgradeAtkCount, shipUpgradeHpCount, buyShipCost,
                   mergeShipCost, shipUpgradeAtkCost, shipUpgradeHpCost, isLoseBossFight, isBuyShipFirstTime,
                   isMergeShipFirstTime, isFirstTimeLoseBoss, isLevelUpFirstTime, playerExp, playerLevel,
                   adsBuyShip, adsMergeShip, numSlotMergeShips, dictSaveMergeShip, cyrstal, expeditionSave,
                   blessingSave, adsVipSave, dictActiveBlessing, isAutoReinforcement, dictPlayerShip,
                   dictShipUnlockCondition)
DROVIK_JSON_RANGES(BlessingActiveData, {"timeRemain", 0, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(BlessingActiveData, isActive, timeRemain)
DROVIK_JSON_RANGES(BlessingSaveData, {"*", 0, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(BlessingSaveData, militaryFundingCountAds, premiumAmmoCountAds, fastReloadCountAds)
DROVIK_JSON_RANGES(DateTimeSaveData, {"saveData", 0, JsonFields::TICKS_MAX},
                   {"timeQuitGame", 0, JsonFields::TICKS_MAX}, {"timeRemainX2", 0, JsonFields::COUNT_MAX},
                   {"gameCurrentSpeed", 1, DateTimeController::BOOSTER_SPEED})
DROVIK_JSON_DEFINE(DateTimeSaveData, saveData, timeQuitGame, timeRemainX2, gameCurrentSpeed, isX2Speed,
                   isActivedX2Time, isLoseFirstTime)
DROVIK_JSON_RANGES(EquippedItem, {"*", EquippedItem::NONE, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(EquippedItem, weaponId, armorId, shipId, aircrafts, airCraftSlot)
DROVIK_JSON_RANGES(ExpeditionSaveData, {"*", 1, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(ExpeditionSaveData, bossLevel, crystalLevel, baseSiegeLevel, hydraAssaultLevel, bossKey,
                   crystalKey, siegeKey, hydraKey)
DROVIK_JSON_DEFINE(GameConfig, colorTextEnable, colorTextDisable, islandSpriteData, hydraBackground)
DROVIK_JSON_DEFINE(IslandSpriteData, bgPrefab, colorGrid, listSprite)
DROVIK_JSON_RANGES(ItemSaveData, {"*", 0, JsonFields::COUNT_MAX})
DROVIK_JSON_DERIVED_DEFINE(ItemSaveData, BaseItemSaveData, shard)
DROVIK_JSON_RANGES(KeyData, {"*", 0, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(KeyData, key, adsKey)
DROVIK_JSON_DEFINE(LevelSelectConfig, datas, data, docURL)
DROVIK_JSON_DEFINE(LevelSelectData, type, amount, icon)
DROVIK_JSON_DEFINE(MergeShipConfig, Data, DataCost, DataFleetGem, docURL, docURL1, shootInfoDefault)
DROVIK_JSON_DEFINE(MergeShipCostData, count, buy, merge)
DROVIK_JSON_DEFINE(MergeShipData, level, fileName, ownedEffect, atkModifier, baseAtk, baseAtkSpeed)
DROVIK_JSON_DEFINE(PlayerConfig, mergeShipDatas)
DROVIK_JSON_DEFINE(PlayerExpData, level, count)
DROVIK_JSON_RANGES(PlayerSecret, {"*", 0, JsonFields::COUNT_MAX}, {"lastTickPlayTime", 0, JsonFields::TICKS_MAX},
                   {"startTickPlayTime", 0, JsonFields::TICKS_MAX}, {"questId", 1, JsonFields::COUNT_MAX},
                   {"level", 1, JsonFields::COUNT_MAX}, {"levelTracking", 1, JsonFields::COUNT_MAX},
                   {"dailyGemUpFleetAdsRemain", 0, PlayerSecret::DAILY_GEM_UP_FLEET_ADS})
DROVIK_JSON_DEFINE(PlayerSecret, lastTickPlayTime, startTickPlayTime, lastVersion, session, isNoAds, gold,
                   gem, questId, questProgress, level, levelTracking, levelFirstTime, countPlayLevel,
                   sessionStartLevel, dailyGemUpFleetAdsRemain, upFleetCount, numberClickFightBoss,
                   isHaveSound, isHaveMusic, isHaveHaptic, isBoughtCaptainPack, isBoughtVillainPack,
                   isBoughtNoAds, isBoughtLegendaryPack, isBoughtMythicPack, isBoughtLimitPack1,
                   isBoughtLimitPack2, isBoughtLimitPack3, isBoughtLimitPack4, isBoughtFirstPurchase,
                   isBoughtPremiumAmmunition, isPaidUser, dictUserVersion)
DROVIK_JSON_DEFINE(PlayerShipConfig, docURL, data, shipData, expPerCrystal, talentDatas)
DROVIK_JSON_DEFINE(PlayerShipData, id, image, grade, skillData, talents, unlockData)
DROVIK_JSON_DEFINE(PlayerShipLevelData, level, exp)
DROVIK_JSON_DEFINE(PlayerShipSkillData, levelUnlock, cooldown, skillMultiply, skillProjectile, skillAoe,
                   speed, duration, skillDescription)
DROVIK_JSON_DEFINE(PlayerShipTalentData, level, talent, amount)
DROVIK_JSON_RANGES(PlayerShipUnlockData, {"type", 0, 7}, {"amount", 0, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(PlayerShipUnlockData, type, amount)
DROVIK_JSON_DEFINE(PrefabConfig, shipPrefab, rangeEnemyPrefab, meleeEnemyPrefab, bossPrefab, aircraftPrefabs,
                   bossGemPrefab, bossCrystalPrefab, bossHydraPrefab, mergeShipPrefab, bulletPrefabs)
DROVIK_JSON_RANGES(ShipExpData, {"*", 0, JsonFields::COUNT_MAX}, {"level", 1, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(ShipExpData, level, exp)
DROVIK_JSON_DEFINE(SoundClipData, name, length)
DROVIK_JSON_DEFINE(Stage, stage, maxStage)
DROVIK_JSON_DEFINE(StatsData, type, initValue, valuePerLevel, maxLevel)
DROVIK_JSON_DEFINE(TalentData, talent, icon)
DROVIK_JSON_DEFINE(UpFleetGemData, count, gem, upgrade)
DROVIK_JSON_DEFINE(UpgradeConfig, statsData)
DROVIK_JSON_DEFINE(VFXConfig, mergeShipParticle, txtDamgeEffect, effectAtkUp, effectHpUp, effectMainShipDead,
                   effectBuy, effectBuyEnd, soundGem, soundButton, soundGunMain, soundGunMerge, soundSummon,
                   soundBoss, soundWin, soundLose, soundMainBg, soundSalvageBg)
DROVIK_JSON_DEFINE(VipAdsConfig, datas)
DROVIK_JSON_DEFINE(VipAdsData, level, numAds, atk, hp)

}  // namespace Drovik
