#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/JsonFieldsFwd.h"
#include "services/ABTestConfig.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "services/AdsConfig.h"
#include "services/AmazonConfig.h"
#include "services/DailyMissionConfig.h"
#include "services/EcpmAdConfig.h"
#include "services/IapConfig.h"
#include "services/RemoteConfigData.h"

namespace Drovik {

/// The services configuration: the A/B tests, advertisement units, the analytics event
/// catalogue and switches (data/config/services.json). The SDK key and the attribution app
/// tokens are not in it: they come from the deployment file (`ServicesDeployment`).
class ServicesConfig {
public:
    static constexpr const char* FILE = "config/services.json";

    struct VersionConfig {
        std::string version = "1.0.0";
        std::string abTest = "AB_20220414";
        DROVIK_JSON_DECLARE(VersionConfig)  // members listed in services/ServicesJson.cpp
    };
    struct PlatformConfig {
        std::string androidID;
        std::string iosID;
        DROVIK_JSON_DECLARE(PlatformConfig)  // members listed in services/ServicesJson.cpp
    };

    virtual ~ServicesConfig() = default;

    bool isVersionByPlatform = false;
    std::string platform = "android";
    VersionConfig versionAndroid;
    VersionConfig versionIOS;
    std::vector<std::shared_ptr<ABTestConfig>> abTestConfigs;
    /// Switches interstitials and rewarded advertisements off.
    bool IsNoAds = false;
    /// Whether the placeholder advertisement service reports its advertisements as loaded.
    bool IsEditorAdsLoaded = false;
    /// Sources of the eCPM module (not wired in).
    std::vector<std::shared_ptr<EcpmAdConfig>> EcpmAds;
    /// `EcpmAds` sorted by eCPM, highest first, once asked for.
    std::vector<std::shared_ptr<EcpmAdConfig>> EcpmAdsWaterfall;
    AdsConfig ApplovinConfig;
    std::vector<AdsConfigWithName> listApplovinHackConfig;
    Drovik::AmazonConfig AmazonConfig;
    Drovik::IapConfig IapConfig;
    /// Attribution app tokens (from the deployment file).
    PlatformConfig adjustConfig;
    /// The event catalogue; null: no tokens, no selection lists, the built-in milestones.
    std::shared_ptr<AdjustAnalyticEventConfig> adjustEventConfig;
    std::shared_ptr<RemoteConfigData> remoteCustomEventFirebase;
    std::vector<std::shared_ptr<RemoteConfigData>> remoteConfigs;
    /// Assets of the daily-mission module, which nothing builds.
    std::vector<std::shared_ptr<DailyMissionConfig>> dailyMissionConfigs;
    std::string emailSupport;
    /// The privacy-policy page; empty: the privacy buttons do nothing.
    std::string privacyPolicy;
    std::string firebaseSDKVersion;

    const VersionConfig& GetPlatformVersion() const { return GetPlatformVersion(platform); }
    const VersionConfig& GetPlatformVersion(const std::string& platformName) const;
    /// With `isVersionByPlatform`: only the test the platform's version names is active.
    void SetActiveAbByVersion();
    /// The tests; with `isVersionByPlatform` only this platform's.
    std::vector<std::shared_ptr<ABTestConfig>> GetListAbTestConfig() const;

    /// The cached waterfall, or `EcpmAds` sorted in place by eCPM (highest first) and cached.
    const std::vector<std::shared_ptr<EcpmAdConfig>>& GetEcpmAdsWaterfall();
    /// The remote keys, with the analytics switch's appended once when set.
    const std::vector<std::shared_ptr<RemoteConfigData>>& GetRemoteConfigs();

    /// The catalogue's selection lists (empty without a catalogue).
    std::vector<int32_t> GetListPlayLevel() const;
    std::vector<int32_t> GetListPlayLevelFirstTime() const;
    std::vector<int32_t> GetListInter() const;
    std::vector<int32_t> GetListReward() const;

    DROVIK_JSON_DECLARE(ServicesConfig)  // members listed in services/ServicesJson.cpp
};

}  // namespace Drovik
