#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/AdsConfig.h"
#include "services/AdsStateData.h"
#include "services/AmazonConfig.h"
#include "services/AnalyticEvent.h"
#include "services/IAdsService.h"
#include "services/sdk/IMediationSdk.h"

namespace Drovik {

class IAttributionSdk;

/// The live advertisement service: drives the mediation service for the banner, interstitials
/// and rewarded advertisements, keeps each kind's load and show state, reloads a failed load a
/// few times at once, and books every paid impression as revenue and analytics events.
class ApplovinModule : public IAdsService, public std::enable_shared_from_this<ApplovinModule> {
public:
    static constexpr const char* APPLOVIN_VERBOSE_LOGGING = "APPLOVIN_VERBOSE_LOGGING";
    /// Immediate reloads per kind and run after load failures.
    static constexpr int MAX_RELOADS = 3;
    /// The mediation platform's name in "ad_impression" and the attribution service's source.
    static constexpr const char* AD_PLATFORM = "applovin_max";
    static constexpr const char* ATTRIBUTION_SOURCE = "applovin_max_sdk";

    using PushEventAction = std::function<void(const std::string&, float, const AnalyticEvent::Params&)>;
    using AdRevenueAction = std::function<void(AdsEnum, float)>;

    /// `isAndroid` picks the platform entries; `verboseLogging` is the raw preference's switch.
    ApplovinModule(std::shared_ptr<IMediationSdk> sdk, std::shared_ptr<IAttributionSdk> attribution, bool isAndroid,
                   bool verboseLogging);

    /// Set-up: the units, then the service's start with the SDK key. A blank key starts
    /// nothing: every load and show fails and the after-init callback never runs. The init
    /// handler is subscribed before the start, and runs at once when the service is up already.
    void Init(const std::vector<AdsConfigWithName>& listHackConfig, const AdsConfig& adsConfig,
              const AmazonConfig& amazonConfig, bool isAcceptConsent, bool isAutoReload,
              std::function<void(bool)> afterInitCallback, PushEventAction pushEventAction);

    std::string GetInfo(AdsEnum type) override;
    bool IsAcceptGDPR() override { return m_IsAcceptConsent; }
    /// Cuts the blanks off both ends of a key or unit id.
    static void Trim(std::string& text);
    void Load(AdsEnum type, Callback loadCallback) override;
    void Show(AdsEnum type, Callback showCallback) override;
    void SetOnClick(AdsEnum, std::function<void()>) override {}
    bool IsLoaded(AdsEnum type) override;
    void Hide(AdsEnum type) override;
    double GetEcpm(AdsEnum) override { return 0; }
    float GetBannerHeight() override;

    /// Revenue bookkeeping of each paid impression (the hub sets the service record's).
    AdRevenueAction onAdRevenueAction;
    /// A rewarded advertisement left the screen or failed to show, queued behind its result. A
    /// rewarded show answers only its reward or a failure, so this is how a caller whose player
    /// closed it early learns it is over.
    std::function<void()> onRewardClosed;
    bool isInit() const { return m_IsInit; }
    /// The units handed to the service at its start, each once, none empty.
    const std::vector<std::string>& listAdsUnit() const { return m_ListAdsUnit; }
    /// Whether the kind has alternate units; they act only off Android, where none are built.
    bool HasAlternates(AdsEnum) const { return false; }

private:
    void OnInitialized(const IMediationSdk::SdkConfiguration& configuration);
    void OnLoaded(AdsEnum kind, const std::string& unit);
    void OnLoadFailed(AdsEnum kind, const std::string& unit, int errorCode);
    void OnDisplayFailed(AdsEnum kind, const std::string& unit, int errorCode);
    void OnHidden(AdsEnum kind, const std::string& unit);
    void OnRewardReceived(const std::string& unit);
    void OnRevenuePaid(AdsEnum kind, const IMediationSdk::AdImpression& impression);
    void LoadInterstitial(Callback loadCallback);
    void LoadReward(Callback loadCallback);
    void AddUnit(const std::string& unit);
    AdsStateData* State(AdsEnum kind);

    std::shared_ptr<IMediationSdk> m_Sdk;
    std::shared_ptr<IAttributionSdk> m_Attribution;
    bool m_IsAndroid;
    bool m_VerboseLogging;
    // The unit ids in use; `appID` is the SDK key.
    AdsPlatformConfig m_Config;
    AdsPlatformConfig m_amazonConfig;
    bool m_IsAutoReload = true;
    bool m_IsAcceptConsent = false;
    bool m_IsInit = false;
    int m_LoadFullAdCount = 0;
    int m_LoadRewardCount = 0;
    std::vector<std::string> m_ListAdsUnit;
    AdsStateData m_FullAdsState;
    AdsStateData m_RewardAdsState;
    std::string m_CountryCode;
    std::function<void(bool)> m_AfterInitCallback;
    PushEventAction pushEventAction;
};

}  // namespace Drovik
