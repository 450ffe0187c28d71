#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"
#include "features/traits/SynergyType.h"
#include "features/traits/TraitRank.h"
#include "features/traits/TraitType.h"

namespace Drovik {

/// One of the player's trait cards.
class TraitSave {
public:
    TraitRank rank = TraitRank::F;
    TraitType type = TraitType::Atk;
    SynergyType synergy = SynergyType::Reconnaissance;
    /// Percent (points for critical rate and damage).
    int32_t bonus = 0;
    /// Kept by the next roll.
    bool isLock = false;

    DROVIK_JSON_DECLARE(TraitSave)  // members listed in features/traits/TraitsJson.cpp
};

}  // namespace Drovik
