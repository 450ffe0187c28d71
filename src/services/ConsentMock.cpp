#include "services/ConsentMock.h"

#include "engine/Prefs.h"

namespace Drovik {

void ConsentMock::CheckConsent(std::function<void(bool)> onConsentState) {
    if (onConsentState) onConsentState(IsHaveConsent());
}

bool ConsentMock::IsHaveConsent() { return m_Prefs.HasKey(IS_ACCEPT_CONSENT); }

void ConsentMock::SetAcceptConsent() {
    m_Prefs.SetInt(IS_ACCEPT_CONSENT, 1);
    m_Prefs.Save();
}

}  // namespace Drovik
