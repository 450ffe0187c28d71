#pragma once
#include <functional>

namespace Drovik {

/// The consent service of the first consent gate.
class IConsentService {
public:
    virtual ~IConsentService() = default;
    /// Answers, possibly later, whether the player's consent is given.
    virtual void CheckConsent(std::function<void(bool)> onConsentState) = 0;
    virtual bool IsHaveConsent() = 0;
    /// Records the acceptance and flushes the store.
    virtual void SetAcceptConsent() = 0;
};

}  // namespace Drovik
