#pragma once
#include "core/JsonFieldsFwd.h"
#include "services/AdsConfig.h"

namespace Drovik {

/// One advertisement source for the eCPM module: its units and its expected revenue per
/// thousand impressions.
class EcpmAdConfig {
public:
    AdsConfig Config;
    double Ecpm = 0;

    DROVIK_JSON_DECLARE(EcpmAdConfig)  // members listed in services/ServicesJson.cpp
};

}  // namespace Drovik
