#pragma once
#include <cstdint>
#include <string>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// One merge level of the fleet's small ships. Numbers held as text are read with
/// `NumberHelper` when used.
class MergeShipData {
public:
    int32_t level = 0;
    std::string fileName;
    /// Percent added to the main ship's attack per ship of this level held (board or stock).
    std::string ownedEffect = "0";
    /// Percent of the player's attack added to the ship's own attack.
    std::string atkModifier = "0";
    /// Base attack in the big-number suffix form.
    std::string baseAtk = "0";
    /// One hundredth of it is the ship's base attack speed.
    float baseAtkSpeed = 0;

    DROVIK_JSON_DECLARE(MergeShipData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
