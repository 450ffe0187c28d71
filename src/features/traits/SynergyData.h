#pragma once
#include <vector>

#include "core/JsonFieldsFwd.h"
#include "features/traits/SynergyBonus.h"
#include "features/traits/SynergyType.h"

namespace Drovik {

/// A synergy family and its thresholds, in ascending order of count.
class SynergyData {
public:
    SynergyType type = SynergyType::Reconnaissance;
    std::vector<SynergyBonus> listSynergy;

    DROVIK_JSON_DECLARE(SynergyData)  // members listed in features/traits/TraitsJson.cpp
};

}  // namespace Drovik
