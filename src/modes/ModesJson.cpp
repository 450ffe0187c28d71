// The JSON forms of the modes folder's records: members in written order.

#include "core/BigIntegerJson.h"
#include "core/JsonFields.h"
#include "modes/AmmunitionData.h"
#include "modes/AmmunitionDisplay.h"
#include "modes/AmmunitionItem.h"
#include "modes/AmmunitionLevel.h"
#include "modes/AmmunitionStat.h"
#include "modes/AmmunitionStatCount.h"
#include "modes/BurstData.h"
#include "modes/BurstStat.h"
#include "modes/EnemyConfig.h"
#include "modes/EnemyShip.h"
#include "modes/ExpBaseSiege.h"
#include "modes/ExpBossFight.h"
#include "modes/ExpCrystalHunt.h"
#include "modes/ExpHydraAssault.h"
#include "modes/ExpeditionData.h"
#include "modes/ExpeditionsConfig.h"
#include "modes/Game.h"
#include "modes/SalvageConfig.h"
#include "modes/SalvageItemData.h"
#include "modes/SalvageLevelData.h"
#include "modes/TapDamgeConfig.h"
#include "modes/ToolReward.h"
#include "modes/TapDamgeSaveData.h"
#include "modes/WaveConfig.h"
#include "modes/WaveData.h"

namespace Drovik {

// The member names are the only names given to these macros, so renaming a member, odd spelling
// included, puts stored or authored data out of step with the code. A new member has to be added
// to its record's list to take part. The three derived expedition records name ExpeditionData as
// their base and list just `atk`, while ExpCrystalHunt lists `level`, `reward` and `hp` itself.
// AmmunitionItem and TapDamgeSaveData also declare number ranges ahead of their lists; in the
// latter, "*" starts at 0 but AmmunitionSummonLevel has its own entry starting at 1.
DROVIK_JSON_DEFINE(Game, isDebugReset, emptyData, abVersion, timeDelayFullAds, timeStartLevel, timeEndLevel, isGameOver,
                   BgIndex, nodeInex, isInTutorial, spinCheatReward, isUnlockSiegeTrait, attackSpeedMultiply, DmgBonus,
                   isCanBoughtFirstPurchase, sfaVer, tutorialVer, isHaveRnS, isHaveDailySpin, isHaveDailyQuest,
                   isHaveAdsCooldown, isHaveUpGemFleet, isHaveTapDamge, isHaveSuggestNoads, isHaveNotification,
                   isHaveSuggestIAP)

DROVIK_JSON_DEFINE(AmmunitionData, id, grade, levels)
DROVIK_JSON_DEFINE(AmmunitionDisplay, type, bulletPrefab, burstPrefab, burstTime, sprite)
DROVIK_JSON_RANGES(AmmunitionItem, {"type", 0, 8}, {"grade", 0, 6, 1}, {"level", 1, JsonFields::COUNT_MAX},
                   {"attributes", 0, 11})
DROVIK_JSON_DEFINE(AmmunitionItem, type, grade, level, isEquip, attributes)
DROVIK_JSON_DEFINE(AmmunitionLevel, level, cost, equipEffectAtk, equipEffectHp)
DROVIK_JSON_DEFINE(AmmunitionStat, type, baseVal, valPerLevel)
DROVIK_JSON_DEFINE(AmmunitionStatCount, grade, count)
DROVIK_JSON_DEFINE(BurstData, type, dmgMultiply, energyGain, burstMultiply, description, stats)
DROVIK_JSON_DEFINE(BurstStat, grade, statEffect, aoe)
DROVIK_JSON_DEFINE(EnemyConfig, enemies, bosses, shootInfoDefault)
DROVIK_JSON_DEFINE(EnemyShip, id, fileName, atkType, atkRange, atkSpeed, moveSpeed, shipImg)
DROVIK_JSON_DERIVED_DEFINE(ExpBaseSiege, ExpeditionData, atk)
DROVIK_JSON_DERIVED_DEFINE(ExpBossFight, ExpeditionData, atk)
DROVIK_JSON_DEFINE(ExpCrystalHunt, level, reward, hp)
DROVIK_JSON_DERIVED_DEFINE(ExpHydraAssault, ExpeditionData, atk)
DROVIK_JSON_DEFINE(ExpeditionData, level, reward, hp)
DROVIK_JSON_DEFINE(ExpeditionsConfig, bossFights, crystalHunts, baseSieges, hydraAssaults, docURL)
DROVIK_JSON_DEFINE(SalvageConfig, salvageItemDatas, levelData, toolReward, level1SalvageData, hookSpr, nestSpr,
                   vacuumSpr, goldResearchSpr)
DROVIK_JSON_DEFINE(SalvageItemData, id, type, sprite, rewardType, rewardAmountMin, rewardAmountMax, rate, startLevel)
DROVIK_JSON_DEFINE(SalvageLevelData, level, treasureCount, trashCount)
DROVIK_JSON_DEFINE(TapDamgeConfig, Datas, Stats, subStatCount, burstDatas, rates, displays, docURL, docURL1)
DROVIK_JSON_RANGES(TapDamgeSaveData, {"*", 0, JsonFields::COUNT_MAX},
                   {"AmmunitionSummonLevel", 1, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(TapDamgeSaveData, AmmunitionSummonLevel, currentAmmunitionSummonExp, bullet, ammunitionGem,
                   dailyAdsSummon, AmmunitionOwned, isCompleteTutorial)
DROVIK_JSON_DEFINE(ToolReward, tool, rate, amount)
DROVIK_JSON_DEFINE(WaveConfig, waveData, docURL)
DROVIK_JSON_DEFINE(WaveData, id, level, stage, enemyCount, bossId, bossFleet, bossHp, bossAtk, enemyHp,
                   enemyAtk, enemyId, enemyGold)

}  // namespace Drovik
