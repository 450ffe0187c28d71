/*
 * Answers one consent question per check, either at once from the stored acceptance or later, when
 * the mediation service reports its configuration. CheckConsent parks the callback in
 * m_OnConsentState and OnInitialized takes it out again.
 */
#include "services/ApplovinConsentModule.h"

#include <utility>

#include "engine/Log.h"
#include "services/ApplovinModule.h"
#include "services/sdk/IMediationSdk.h"

namespace Drovik {

void ApplovinConsentModule::CheckConsent(std::function<void(bool)> onConsentState) {
    if (IsHaveConsent()) {
        if (onConsentState) onConsentState(true);
        return;
    }
    AdsPlatformConfig& config = m_ApplovinConfig.ForPlatform(m_IsAndroid);
    ApplovinModule::Trim(config.appID);
    m_OnConsentState = std::move(onConsentState);
    if (config.appID.empty() || !m_Mediation) {
        engine::Log::Error("Consent: no mediation SDK key; the player is asked");
        // The exchange empties the member before the call, so the callback runs once and may
        // itself start another check.
        if (auto answer = std::exchange(m_OnConsentState, nullptr)) answer(false);
        return;
    }
    // Heard before the start is asked for: a service already up may report at once.
    IMediationSdk::Handlers handlers;
    // Weak, because this module owns the service that holds the handler; a strong pointer would
    // keep both alive.
    std::weak_ptr<ApplovinConsentModule> weak = weak_from_this();
    handlers.onInitialized = [weak](const IMediationSdk::SdkConfiguration& configuration) {
        if (auto self = weak.lock()) self->OnInitialized(configuration);
    };
    m_Mediation->SetHandlers(std::move(handlers));
    m_Mediation->SetSdkKey(config.appID);
    m_Mediation->Initialize({});
}

void ApplovinConsentModule::OnInitialized(const IMediationSdk::SdkConfiguration& configuration) {
    m_Mediation->SetHandlers({});
    // "Does not apply": outside the regions that need consent, which stands as acceptance.
    const bool doesNotApply = configuration.consentDialogState == IMediationSdk::ConsentDialogState::DoesNotApply;
    // Stored before the answer, so a callback that asks IsHaveConsent already finds the
    // acceptance.
    if (doesNotApply) SetAcceptConsent();
    if (auto answer = std::exchange(m_OnConsentState, nullptr)) answer(doesNotApply);
}

}  // namespace Drovik
