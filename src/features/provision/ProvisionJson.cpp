// The JSON forms of the provision folder's records: members in written order.

#include "core/JsonFields.h"
#include "features/provision/ItemMarketSave.h"
#include "features/provision/ItemProvisionMarket.h"
#include "features/provision/ItemProvisionMarketSprite.h"
#include "features/provision/ProvisionConfig.h"
#include "features/provision/ProvisionDailyMoney.h"
#include "features/provision/ProvisionSaveData.h"
#include "features/provision/ShipBuildingData.h"
#include "features/provision/ShipBuildingMaterialData.h"
#include "features/provision/SlotProvisionMarketData.h"

namespace Drovik {

// Binds each provision record to its JSON form by naming the members that take part, in the order
// they are written. Some records also get a line of bounds, placed before their member list: "*"
// gives 0 to JsonFields::COUNT_MAX, and ItemProvisionMarket has its own 0 to 15 for type.
// ProvisionSaveData nests the ItemMarketSave offers and the ShipBuildingMaterialData, so its form
// depends on theirs. A member added to one of these classes has to be added to its list here too.
DROVIK_JSON_RANGES(ItemMarketSave, {"*", 0, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(ItemMarketSave, slotId, isSold, item)
DROVIK_JSON_RANGES(ItemProvisionMarket, {"*", 0, JsonFields::COUNT_MAX}, {"type", 0, 15})
DROVIK_JSON_DEFINE(ItemProvisionMarket, type, quantity, price, rate)
DROVIK_JSON_DEFINE(ItemProvisionMarketSprite, type, spr)
DROVIK_JSON_DEFINE(ProvisionConfig, shipBuildings, slotMarketDatas, itemSpriteData, moneyData)
DROVIK_JSON_DEFINE(ProvisionDailyMoney, ownedShip, dailyMoney, moneyLimit)
DROVIK_JSON_RANGES(ProvisionSaveData, {"*", 0, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(ProvisionSaveData, money, lstItems, materialBuildShip, isHaveFreeMoneyDaily,
                   isCompleteTutorial)
DROVIK_JSON_DEFINE(ShipBuildingData, id, grade, shipSpr, steel, copper, wood, aluminum)
DROVIK_JSON_RANGES(ShipBuildingMaterialData, {"*", 0, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(ShipBuildingMaterialData, wood, steel, copper, aluminum)
DROVIK_JSON_DEFINE(SlotProvisionMarketData, slotId, itemsRate)

}  // namespace Drovik
