#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/Rng.h"
#include "services/PlatformServicesConfig.h"
#include "services/sdk/IMediationSdk.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace Drovik {

/// Our platform's advertisement mediation service, simulated as data/platform-services.json
/// sets: its start, loads and closes answer through the main-thread dispatcher after their
/// delays, a load fills by the configured chance, and every impression pays its configured
/// revenue. On screen the banner is a strip along the bottom and a full-screen advertisement a
/// card that closes itself after its seconds.
class SimulatedMediation : public IMediationSdk {
public:
    /// Error codes of failed loads and displays.
    static constexpr int NO_FILL = 204;
    static constexpr int NO_NETWORK = -1009;
    static constexpr int NOT_READY = -24;
    static constexpr const char* NETWORK_NAME = "Simulated Network";

    /// `consentRegion` is the consent block's region: "outside", "inside" or "unknown".
    SimulatedMediation(PlatformServicesConfig::Mediation config, bool reachable, std::string consentRegion = "outside");

    void SetHandlers(Handlers handlers) override { m_Handlers = std::move(handlers); }
    void SetSdkKey(const std::string& key) override { m_SdkKey = key; }
    void SetVerboseLogging(bool enabled) override { m_Verbose = enabled; }
    void Initialize(const std::vector<std::string>& adUnitIds) override;
    bool IsInitialized() const override { return m_Initialized; }
    void SetHasUserConsent(bool consent) override { m_Consent = consent; }
    void SetExtraParameter(const std::string&, const std::string&) override {}

    void CreateBanner(const std::string& unit, bool top) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    void LoadInterstitial(const std::string& unit) override { LoadFull(AdsEnum::INTERSTITIAL, unit); }
    bool IsInterstitialReady(const std::string& unit) const override { return IsReady(unit); }
    void ShowInterstitial(const std::string& unit) override { ShowFull(AdsEnum::INTERSTITIAL, unit); }
    void LoadRewarded(const std::string& unit) override { LoadFull(AdsEnum::REWARD, unit); }
    bool IsRewardedReady(const std::string& unit) const override { return IsReady(unit); }
    void ShowRewarded(const std::string& unit) override { ShowFull(AdsEnum::REWARD, unit); }
    float AdaptiveBannerHeight() const override { return m_Config.bannerHeight; }
    float ScreenDensity() const override;
    bool IsReachable() const override { return m_Reachable; }

    PlatformServicesConfig::Mediation& config() { return m_Config; }
    void SetReachable(bool reachable) { m_Reachable = reachable; }
    /// What the game last told of the player's consent.
    bool hasUserConsent() const { return m_Consent; }
    const std::string& sdkKey() const { return m_SdkKey; }
    /// The advertisement on screen now, if any: its kind and whether the banner shows.
    bool isShowingFull() const { return m_Showing; }
    bool isBannerVisible() const;
    /// The banner strip and the card, while they exist (for the window and tests).
    engine::Node* bannerNode() const;
    engine::Node* cardNode() const;

private:
    void LoadFull(AdsEnum kind, const std::string& unit);
    void ShowFull(AdsEnum kind, const std::string& unit);
    bool IsReady(const std::string& unit) const;
    void Pay(AdsEnum kind, const std::string& unit, double revenue, const char* format);
    engine::Node* Overlay();
    void ShowCard(AdsEnum kind, float seconds);
    void HideCard();

    PlatformServicesConfig::Mediation m_Config;
    bool m_Reachable;
    std::string m_ConsentRegion;
    Handlers m_Handlers;
    std::string m_SdkKey;
    bool m_Verbose = false;
    bool m_Consent = false;
    bool m_Initialized = false;
    bool m_Showing = false;
    std::map<std::string, bool> m_Ready;
    engine::Rng m_Fill;
    // Answers queued on the dispatcher hold this, so none runs after the service is gone.
    std::shared_ptr<SimulatedMediation*> m_Alive;
    // What the service puts on screen, on a canvas of its own above the game's.
    engine::Ref<engine::Node> m_Overlay;
    engine::Ref<engine::Node> m_Banner;
    engine::Ref<engine::Node> m_Card;
    engine::Ref<engine::Text> m_CardText;
};

}  // namespace Drovik
