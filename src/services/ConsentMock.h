#pragma once
#include "services/IConsentService.h"

namespace engine {
class Prefs;
}

namespace Drovik {

/// The placeholder consent service. The setting it answers by is the engine store's raw entry
/// "IS_ACCEPT_CONSENT": present, consent was already given; absent, the player must be asked.
class ConsentMock : public IConsentService {
public:
    static constexpr const char* IS_ACCEPT_CONSENT = "IS_ACCEPT_CONSENT";

    /// `prefs` must outlive the service.
    explicit ConsentMock(engine::Prefs& prefs) : m_Prefs(prefs) {}

    /// Answers at once.
    void CheckConsent(std::function<void(bool)> onConsentState) override;
    bool IsHaveConsent() override;
    /// Stores 1 under the key and commits the store.
    void SetAcceptConsent() override;

    /// The key's reading and writing, shared with the consent module on devices.
    static bool HasAcceptance(engine::Prefs& prefs);
    static void StoreAcceptance(engine::Prefs& prefs);

private:
    engine::Prefs& m_Prefs;
};

}  // namespace Drovik
