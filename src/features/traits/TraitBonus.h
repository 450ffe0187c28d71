#pragma once
#include <cstdint>
#include <string>

#include "core/JsonFieldsFwd.h"
#include "features/traits/TraitType.h"

namespace Drovik {

/// One stat option of a trait rank.
class TraitBonus {
public:
    TraitType type = TraitType::Atk;
    /// The stat label.
    std::string description;
    /// Percent (points for critical rate and damage).
    int32_t bonus = 0;

    DROVIK_JSON_DECLARE(TraitBonus)  // members listed in features/traits/TraitsJson.cpp
};

}  // namespace Drovik
