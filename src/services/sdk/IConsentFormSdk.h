#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Drovik {

/// The user-messaging service that decides whether a consent form must be shown, and shows it.
/// Its answers come on the main thread; an empty error text is no error.
class IConsentFormSdk {
public:
    enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
    struct Request {
        bool tagForUnderAgeOfConsent = false;
        /// Debug settings: the geography forced to the European Economic Area for these devices.
        bool debugGeographyEea = false;
        std::vector<std::string> testDeviceHashedIds;
    };
    using Done = std::function<void(const std::string& error)>;

    virtual ~IConsentFormSdk() = default;
    virtual void RequestConsentInfoUpdate(const Request& request, Done done) = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual void LoadForm(Done done) = 0;
    /// Shows the loaded form; `done` runs once the player has answered it.
    virtual void ShowForm(Done done) = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    /// False only once the player refused a shown form.
    virtual bool HasConsent() const = 0;
};

}  // namespace Drovik
