/*
 * Keeps the player's consent as a single entry in the engine's preferences and answers a check
 * from it within the call.
 */
#include "services/ConsentMock.h"

#include "engine/Prefs.h"

namespace Drovik {

void ConsentMock::CheckConsent(std::function<void(bool)> onConsentState) {
    if (onConsentState) onConsentState(IsHaveConsent());
}

bool ConsentMock::IsHaveConsent() { return HasAcceptance(m_Prefs); }

void ConsentMock::SetAcceptConsent() { StoreAcceptance(m_Prefs); }

// Only the key's presence counts; the stored number is not read.
bool ConsentMock::HasAcceptance(engine::Prefs& prefs) { return prefs.HasKey(IS_ACCEPT_CONSENT); }

void ConsentMock::StoreAcceptance(engine::Prefs& prefs) {
    prefs.SetInt(IS_ACCEPT_CONSENT, 1);
    prefs.Save();
}

}  // namespace Drovik
