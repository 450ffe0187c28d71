#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/BigInteger.h"
#include "core/BigIntegerJson.h"
#include "core/IData.h"
#include "core/JsonFields.h"
#include "modes/AmmunitionItem.h"

namespace Drovik {

/// The ammunition record, stored under "TAP_DAMGE_DATA": the summon level and experience, the
/// bullets and the ammunition currency, and the owned items. Items are shared: "the equipped
/// item" is an identity.
class TapDamgeSaveData : public IData {
public:
    static constexpr std::string_view TAP_DAMGE_DATA = "TAP_DAMGE_DATA";

    int32_t AmmunitionSummonLevel = 1;
    float currentAmmunitionSummonExp = 0;
    BigInteger bullet = 0;
    BigInteger ammunitionGem = 0;
    int32_t dailyAdsSummon = 1;
    /// In acquisition order.
    std::vector<std::shared_ptr<AmmunitionItem>> AmmunitionOwned;
    bool isCompleteTutorial = false;

    /// The first owned item marked equipped; without one, a new blank item (type `None`, not
    /// stored), so callers always get an item.
    std::shared_ptr<AmmunitionItem> AmmunitionEquipped() const {
        for (const auto& item : AmmunitionOwned)
            if (item && item->isEquip) return item;
        return std::make_shared<AmmunitionItem>();
    }

    DROVIK_JSON_FIELDS(TapDamgeSaveData, AmmunitionSummonLevel, currentAmmunitionSummonExp, bullet, ammunitionGem,
                       dailyAdsSummon, AmmunitionOwned, isCompleteTutorial)
};

}  // namespace Drovik
