#pragma once
#include <cstdint>
#include <string>

#include "core/JsonFieldsFwd.h"
#include "features/traits/SynergyStat.h"

namespace Drovik {

/// A synergy threshold: the bonus that applies from `count` cards of the family.
class SynergyBonus {
public:
    int32_t count = 0;
    SynergyStat type = SynergyStat::Atk;
    std::string description;
    /// Percent, or points for dodge and critical damage.
    int32_t bonus = 0;

    DROVIK_JSON_DECLARE(SynergyBonus)  // members listed in features/traits/TraitsJson.cpp
};

}  // namespace Drovik
