#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// One platform's advertisement identifiers; an empty unit id means that kind is not served.
class AdsPlatformConfig {
public:
    /// For the mediation service its SDK key: a deployment secret, never logged in full.
    std::string appID;
    std::string interstitialID;
    std::string bannerID;
    std::string rewardID;
    DROVIK_JSON_DECLARE(AdsPlatformConfig)  // members listed in services/ServicesJson.cpp
};

}  // namespace Drovik
