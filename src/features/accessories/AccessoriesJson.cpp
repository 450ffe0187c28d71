// The JSON forms of the accessories folder's records: members in written order.

#include "core/BigIntegerJson.h"
#include "core/JsonFields.h"
#include "features/accessories/AccessoriesConfig.h"
#include "features/accessories/AccessoriesData.h"
#include "features/accessories/AccessoriesEquipData.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "features/accessories/AccessoriesUnlockData.h"
#include "features/accessories/AccessoriesUpgradeData.h"

namespace Drovik {

// The quoted names in the range lists repeat member names, so renaming a field means changing both
// places. "*" covers the members of a record that have no entry of their own. The equip slots need
// their own entry because EMPTY_SLOT is -1, below the general lower bound of 0. Level and
// unlockCount start at 1, matching their defaults. The type bound of 6 is the value of
// AirplaneModel, the last kind; adding a kind means raising it together with KIND_COUNT and the
// ALL_TYPES list. The derived forms also name their base record.
DROVIK_JSON_DEFINE(AccessoriesConfig, accessories, unlockData, docURL, docURL1)
DROVIK_JSON_DERIVED_DEFINE(AccessoriesData, ItemData, description, type, prefab, spr, levels)
DROVIK_JSON_RANGES(AccessoriesEquipData, {"id", 0, JsonFields::COUNT_MAX}, {"level", 1, JsonFields::COUNT_MAX},
                   {"type", 0, 6})
DROVIK_JSON_DEFINE(AccessoriesEquipData, id, level, type)
// A decrease past all of the enemies' attack or speed would turn it around.
DROVIK_JSON_RANGES(AccessoriesSaveData, {"*", 0, JsonFields::COUNT_MAX}, {"unlockCount", 1, JsonFields::COUNT_MAX},
                   {"dictEquipAccessories", AccessoriesSaveData::EMPTY_SLOT, JsonFields::COUNT_MAX},
                   {"enemyAtkDecrease", 0, 100}, {"enemySpeedDecrease", 0, 100})
DROVIK_JSON_DEFINE(AccessoriesSaveData, dictEquipAccessories, listObtainedAccessories, atkBonus, unlockCount,
                   shell, isCompletedAccessoriesTutorial, critRateBonus, critDmgBonus, evasionBonus,
                   attackSpeedBonus, hpBonus, evasionStealthBonus, atkBonusAircraft, enemySpeedDecrease,
                   fighterAtkSpdBonus, mergeShipAtkBonus, bomberAtkBonus, ownedEffectDroneBonus,
                   bossDamgeIncreaseByTime, atkIncreaseByHp, enemyAtkDecrease, sailorHatBonus, bucketHatBonus,
                   navyCapBonus, captainHatBonus, helicopterModelBonus, fighterJetBonus, stealthBomberBonus,
                   uavBonus)
DROVIK_JSON_DEFINE(AccessoriesUnlockData, id, shell, rate)
DROVIK_JSON_DERIVED_DEFINE(AccessoriesUpgradeData, ItemUpgradeData, ownedEffect_1, equippedEffect,
                           enhanceCost)

}  // namespace Drovik
