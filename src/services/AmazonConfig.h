#pragma once
#include "services/AdsPlatformConfig.h"

namespace Drovik {

/// The bidding network's application id (`appID`) and slot ids, per platform.
class AmazonConfig {
public:
    AdsPlatformConfig android;
    AdsPlatformConfig ios;
    DROVIK_JSON_DECLARE(AmazonConfig)  // members listed in services/ServicesJson.cpp
};

}  // namespace Drovik
