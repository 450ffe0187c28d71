#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// How the simulated outside services answer (data/platform-services.json). Delays are real
/// seconds until the answer reaches the main-thread dispatcher.
class PlatformServicesConfig {
public:
    static constexpr const char* FILE = "platform-services.json";

    /// One SDK's start: how long it takes and whether it fails.
    struct Start {
        float delay = 0.5f;
        bool fails = false;
        DROVIK_JSON_DECLARE(Start)  // members listed in services/ServicesJson.cpp
    };
    struct Mediation {
        float initDelay = 1.0f;
        bool initFails = false;
        float loadDelay = 0.5f;
        /// Chance that a load brings an advertisement, 0 to 1.
        float fill = 1.0f;
        /// Real seconds an interstitial and a rewarded advertisement stay on screen.
        float interstitialSeconds = 3.0f;
        float rewardSeconds = 5.0f;
        /// False: the player closes rewarded advertisements before their reward.
        bool rewardCompletes = true;
        bool displayFails = false;
        /// Revenue of one impression, US dollars.
        double revenueBanner = 0.0005;
        double revenueInterstitial = 0.01;
        double revenueReward = 0.02;
        float bannerHeight = 50.0f;
        std::string countryCode = "US";
        DROVIK_JSON_DECLARE(Mediation)  // members listed in services/ServicesJson.cpp
    };

    /// "Android" or "iOS".
    std::string platform = "Android";
    /// Network reachability.
    bool reachable = true;
    Start analytics;
    Start social;
    /// The store's review prompt: how long a request or a launch takes, and whether it fails.
    Start review;
    Mediation mediation;
    std::string attributionSdkVersion = "simulated-1.0";
    /// Whether the advertising-identifier client answers with one.
    bool hasAdvertisingId = true;

    DROVIK_JSON_DECLARE(PlatformServicesConfig)  // members listed in services/ServicesJson.cpp
};

}  // namespace Drovik
