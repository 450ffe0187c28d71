#pragma once
#include <functional>
#include <memory>

#include "services/AdsConfig.h"
#include "services/ConsentMock.h"
#include "services/IConsentService.h"
#include "services/sdk/IMediationSdk.h"

namespace engine {
class Prefs;
}

namespace Drovik {

/// The first consent gate's service on devices: consent stored before stands; otherwise the
/// mediation service, started with its SDK key alone, tells whether the player is in a region
/// that needs consent. Outside one the acceptance is stored and given; inside one, or when the
/// service cannot tell or has no key, the player must accept on the panel.
class ApplovinConsentModule : public IConsentService, public std::enable_shared_from_this<ApplovinConsentModule> {
public:
    static constexpr const char* IS_ACCEPT_CONSENT = ConsentMock::IS_ACCEPT_CONSENT;

    /// `prefs` must outlive the module; it answers only while owned by a shared pointer.
    ApplovinConsentModule(engine::Prefs& prefs, std::shared_ptr<IMediationSdk> mediation, bool isAndroid)
        : m_Prefs(prefs), m_Mediation(std::move(mediation)), m_IsAndroid(isAndroid) {}

    /// The mediation service's key and units; the consent controller sets it.
    AdsConfig m_ApplovinConfig;
    void Init(const AdsConfig& adsConfig) { m_ApplovinConfig = adsConfig; }

    void CheckConsent(std::function<void(bool)> onConsentState) override;
    bool IsHaveConsent() override { return ConsentMock::HasAcceptance(m_Prefs); }
    void SetAcceptConsent() override { ConsentMock::StoreAcceptance(m_Prefs); }

private:
    void OnInitialized(const IMediationSdk::SdkConfiguration& configuration);

    engine::Prefs& m_Prefs;
    std::shared_ptr<IMediationSdk> m_Mediation;
    bool m_IsAndroid;
    std::function<void(bool)> m_OnConsentState;
};

}  // namespace Drovik
