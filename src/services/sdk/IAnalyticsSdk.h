#pragma once
#include <functional>
#include <string>

#include "services/sdk/SdkParam.h"

namespace Drovik {

/// The event analytics service's calls.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;
    /// Answers on the main thread.
    virtual void Initialize(std::function<void(bool)> done) = 0;
    virtual void LogEvent(const std::string& name, const SdkParams& params) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    /// The app's id with the service, for the start-up log.
    virtual std::string AppId() const { return {}; }
};

}  // namespace Drovik
