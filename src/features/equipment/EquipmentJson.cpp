// The JSON forms of the equipment folder's records: members in written order.

#include "core/JsonFields.h"
#include "features/equipment/GearConfig.h"
#include "features/equipment/GearData.h"
#include "features/equipment/GearTypeData.h"
#include "features/equipment/GearUpgradeData.h"
#include "features/equipment/ItemData.h"
#include "features/equipment/ItemUpgradeData.h"

namespace Drovik {

// The catalogue's m_missing is left out, being bookkeeping for the log. Below, GearData and
// GearUpgradeData list just their own members and name their base, whose members are listed once
// under ItemData and ItemUpgradeData.
DROVIK_JSON_DEFINE(GearConfig, weapons, armors, listSpriteWeapon, listSpriteArmor, gearTypeDatas, docURL)
DROVIK_JSON_DERIVED_DEFINE(GearData, ItemData, levels)
DROVIK_JSON_DEFINE(GearTypeData, type, typeSpr)
DROVIK_JSON_DERIVED_DEFINE(GearUpgradeData, ItemUpgradeData, equippedEffect)
DROVIK_JSON_DEFINE(ItemData, id, grade, name)
DROVIK_JSON_DEFINE(ItemUpgradeData, level, mergeCost, ownedEffect)

}  // namespace Drovik
