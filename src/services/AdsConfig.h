#pragma once
#include "services/AdsPlatformConfig.h"

namespace Drovik {

/// The identifiers per platform: `android` on Android, `ios` elsewhere.
class AdsConfig {
public:
    AdsPlatformConfig android;
    AdsPlatformConfig ios;
    const AdsPlatformConfig& ForPlatform(bool isAndroid) const { return isAndroid ? android : ios; }
    AdsPlatformConfig& ForPlatform(bool isAndroid) { return isAndroid ? android : ios; }
    DROVIK_JSON_DECLARE(AdsConfig)  // members listed in services/ServicesJson.cpp
};

/// One set of alternate units, named for the log.
class AdsConfigWithName {
public:
    std::string name;
    AdsConfig adsConfig;
    DROVIK_JSON_DECLARE(AdsConfigWithName)  // members listed in services/ServicesJson.cpp
};

}  // namespace Drovik
