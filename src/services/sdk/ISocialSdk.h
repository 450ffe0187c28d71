#pragma once
#include <functional>
#include <string>

#include "services/AnalyticEvent.h"

namespace Drovik {

/// The social network's event logging.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    /// Answers on the main thread.
    virtual void Initialize(std::function<void(bool)> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetAdvertiserTracking(bool enabled) = 0;
    virtual void SetAdvertiserIDCollectionEnabled(bool enabled) = 0;
    /// The app-activation event, sent once the SDK is up.
    virtual void ActivateApp() = 0;
    virtual std::string SdkVersion() const = 0;
    /// The app's id with the social network; may be blank.
    virtual std::string AppId() const = 0;
    virtual void LogEvent(const std::string& name, float valueToSum, const AnalyticEvent::Params& params) = 0;
    virtual void LogPurchase(float amount, const std::string& currency) = 0;
};

}  // namespace Drovik
