#pragma once
#include <string>

#include "core/BigInteger.h"
#include "core/JsonFieldsFwd.h"
#include "core/NumberHelper.h"
#include "features/equipment/ItemUpgradeData.h"

namespace Drovik {

/// An accessory's level row. `ownedEffect` is the owned attack percent; `mergeCost` is unused.
class AccessoriesUpgradeData : public ItemUpgradeData {
public:
    /// Owned hit-point percent.
    std::string ownedEffect_1;
    /// The equipped effect's value; empty for an effect that takes none.
    std::string equippedEffect;
    /// Shells paid to reach this level from the one below, as big-number text.
    std::string enhanceCost;

    BigInteger GetOwnedEffectHp() const { return ReadPercent(ownedEffect_1); }
    BigInteger GetEquippedEffect() const { return ReadPercent(equippedEffect); }
    BigInteger GetEnhanceCost() const { return NumberHelper::ToBigInt(enhanceCost); }

    DROVIK_JSON_DECLARE(AccessoriesUpgradeData)  // members listed in features/accessories/AccessoriesJson.cpp
};

}  // namespace Drovik
