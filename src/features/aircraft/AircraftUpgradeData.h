#pragma once
#include <string>

#include "core/BigInteger.h"
#include "core/JsonFieldsFwd.h"
#include "features/equipment/ItemUpgradeData.h"

namespace Drovik {

/// An aircraft's level row.
class AircraftUpgradeData : public ItemUpgradeData {
public:
    /// The aircraft's damage at this level, in percent of the main ship's physical damage.
    std::string correctionFactor;

    BigInteger GetCorrectionFactor() const { return ReadPercent(correctionFactor); }

    DROVIK_JSON_DECLARE(AircraftUpgradeData)  // members listed in features/aircraft/AircraftJson.cpp
};

}  // namespace Drovik
