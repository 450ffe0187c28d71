#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/BigInteger.h"
#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// One level row of a catalogue item.
class ItemUpgradeData {
public:
    int32_t level = 0;
    /// Shards consumed to reach this level from the one below (never paid for level 1).
    int32_t mergeCost = 0;
    /// Percent that owning the item at this level adds, as table text ("12", "12 %").
    std::string ownedEffect;

    BigInteger GetOwnedEffect() const { return ReadPercent(ownedEffect); }

    /// A percent text of the tables: blanks and "%" around the number are dropped, the rest
    /// is read as a big number (a comma is the decimal separator when there is one). Empty
    /// text reads as 0.
    static BigInteger ReadPercent(std::string_view text);

    DROVIK_JSON_DECLARE(ItemUpgradeData)  // members listed in features/equipment/EquipmentJson.cpp
};

}  // namespace Drovik
