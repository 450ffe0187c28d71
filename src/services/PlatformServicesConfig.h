#pragma once
#include <string>
#include <vector>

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

    /// The in-app purchase store.
    struct Store {
        /// Real seconds until the store reports it is up, and until a purchase is answered.
        float initDelay = 0.5f;
        bool initFails = false;
        float purchaseDelay = 0.5f;
        /// The next purchase's answer: "success", "cancel", "pending" (the payment completes
        /// at the next start) or "failure".
        std::string nextPurchase = "success";
        /// One-time products this account already owns, e.g. bought on another device: the
        /// store holds their receipts for a restore.
        std::vector<std::string> restoreReceipts;
        DROVIK_JSON_DECLARE(Store)  // members listed in services/ServicesJson.cpp
    };
    /// The consent service and its form.
    struct Consent {
        /// Where the player is: "outside" the regions that need consent, "inside" one, or
        /// "unknown" (the service cannot tell).
        std::string region = "outside";
        float delay = 0.5f;
        /// The consent form: "none" (no form available) or "required" (shown).
        std::string form = "none";
        /// Which step of the form fails: "none", "update", "load" or "show".
        std::string formError = "none";
        /// The player's answer to a shown form: "accept" or "refuse".
        std::string answer = "accept";
        DROVIK_JSON_DECLARE(Consent)  // members listed in services/ServicesJson.cpp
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
    Store store;
    Consent consent;
    /// The player's answer to the notification permission prompt: "grant" or "refuse".
    std::string notificationPermission = "grant";

    DROVIK_JSON_DECLARE(PlatformServicesConfig)  // members listed in services/ServicesJson.cpp
};

}  // namespace Drovik
