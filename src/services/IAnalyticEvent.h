#pragma once
#include <memory>
#include <string>

#include "services/AnalyticEvent.h"

namespace Drovik {

class AdjustAnalyticEventConfig;

/// An analytics sink: hands the hub's pushes to one outside service.
class IAnalyticEvent {
public:
    virtual ~IAnalyticEvent() = default;
    virtual void Init() {}
    /// Remembers the event catalogue (may be null).
    virtual void Init(std::shared_ptr<const AdjustAnalyticEventConfig> adjustAnalyticEventConfig) = 0;
    /// Sends what was held back, if the service is ready.
    virtual void PushCachedEvents() {}
    virtual void PushEvent(const std::string& eventName, float value, const AnalyticEvent::Params& param) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& property) = 0;
    /// A disabled sink ignores pushes and properties.
    bool IsDisable = false;
};

}  // namespace Drovik
