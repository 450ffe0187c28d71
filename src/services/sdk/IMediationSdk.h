#pragma once
#include <functional>
#include <string>
#include <vector>

#include "services/AdsEnum.h"

namespace Drovik {

/// The advertisement mediation service's calls. Its events may come on any thread; the
/// handlers are set once, before the service is initialised.
class IMediationSdk {
public:
    /// What the service tells of the player once it is up.
    /// Whether the player is in a region whose law asks for consent.
    enum class ConsentDialogState { Unknown, Applies, DoesNotApply };
    struct SdkConfiguration {
        std::string countryCode;
        ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
    };
    /// One paid impression.
    struct AdImpression {
        double revenue = 0;  // US dollars
        std::string networkName;
        std::string adUnitIdentifier;
        std::string placement;
        std::string adFormat;
    };
    /// The service's events; `kind` is `BANNER_BOTTOM` for every banner.
    struct Handlers {
        std::function<void(const SdkConfiguration&)> onInitialized;
        std::function<void(AdsEnum kind, const std::string& unit)> onLoaded;
        std::function<void(AdsEnum kind, const std::string& unit, int errorCode)> onLoadFailed;
        std::function<void(AdsEnum kind, const std::string& unit, int errorCode)> onDisplayFailed;
        std::function<void(AdsEnum kind, const std::string& unit)> onHidden;
        std::function<void(AdsEnum kind, const std::string& unit)> onClicked;
        std::function<void(const std::string& unit)> onRewardReceived;
        std::function<void(AdsEnum kind, const AdImpression& impression)> onRevenuePaid;
    };

    virtual ~IMediationSdk() = default;
    virtual void SetHandlers(Handlers handlers) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    /// Starts the service with the units it will serve; `onInitialized` tells when it is up.
    virtual void Initialize(const std::vector<std::string>& adUnitIds) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;

    virtual void CreateBanner(const std::string& unit, bool top) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;
    virtual void LoadRewarded(const std::string& unit) = 0;
    virtual bool IsRewardedReady(const std::string& unit) const = 0;
    virtual void ShowRewarded(const std::string& unit) = 0;
    /// The adaptive banner's height for the full screen width, in density-independent pixels.
    virtual float AdaptiveBannerHeight() const = 0;
    virtual float ScreenDensity() const = 0;
    /// Whether the device can reach the network now.
    virtual bool IsReachable() const = 0;
};

}  // namespace Drovik
