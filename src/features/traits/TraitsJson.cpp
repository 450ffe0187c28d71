// The JSON forms of the traits folder's records: members in written order.

#include "core/BigIntegerJson.h"
#include "core/JsonFields.h"
#include "features/traits/SynergyBonus.h"
#include "features/traits/SynergyData.h"
#include "features/traits/SynergySpriteData.h"
#include "features/traits/TraitBonus.h"
#include "features/traits/TraitConfig.h"
#include "features/traits/TraitData.h"
#include "features/traits/TraitSave.h"
#include "features/traits/TraitSaveData.h"
#include "features/traits/TraitSpriteData.h"

namespace Drovik {

// Lists, for each trait record and table, the members that make up its JSON form, and sets value
// ranges for the two saved records. A member added to one of these classes must be named here too,
// or it stays out of the JSON. The ranges of a card's rank, type and synergy span their enums, 0
// to 8, 0 to 8 and 0 to 4, so a new enum value needs its bound raised.
DROVIK_JSON_DEFINE(SynergyBonus, count, type, description, bonus)
DROVIK_JSON_DEFINE(SynergyData, type, listSynergy)
DROVIK_JSON_DEFINE(SynergySpriteData, type, spr, frameSpr)
DROVIK_JSON_DEFINE(TraitBonus, type, description, bonus)
DROVIK_JSON_DEFINE(TraitConfig, traitData, synergyData, traitSpriteDatas, synergySpriteDatas)
DROVIK_JSON_DEFINE(TraitData, rank, chance, bonus)
DROVIK_JSON_RANGES(TraitSave, {"rank", 0, 8, 8}, {"type", 0, 8}, {"synergy", 0, 4},
                   {"bonus", 0, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(TraitSave, rank, type, synergy, bonus, isLock)
DROVIK_JSON_RANGES(TraitSaveData, {"*", 0, JsonFields::COUNT_MAX})
DROVIK_JSON_DEFINE(TraitSaveData, listTrait, point, isCompleteTraitTutorial)
DROVIK_JSON_DEFINE(TraitSpriteData, rank, rankSpr)

}  // namespace Drovik
